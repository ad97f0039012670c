/*
 * Builds the HUD out of a status bar at the top, a bar of tiles at the bottom, and a start meter
 * with the play button. One set of reward targets is passed through the builders of the two bars
 * and the meter, which enter the rectangles where rewards land, and then moves into a component on
 * the parent. The play button needs the start view and the tooltips need the bottom view, so both
 * are made after these. What is added later is drawn in front, so the order of the calls is also
 * the order of depth.
 */
#include "scenes/meta/hud/Hud.h"

#include <vector>

#include "scenes/meta/hud/Meters.h"
#include "ui/meta/gift/MerrinsGiftButtonView.h"
#include "ui/toolkit/layout/CanvasUtilities.h"
#include "ui/toolkit/widgets/ButtonInformer.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;
using Engine::Vector2;

// Each group leaves the screen by moving 500, so none may reach further from its edge.
constexpr float CounterTop = -42;
constexpr Vector2 RoundButtonSize{128, 128};
constexpr Vector2 TileSize{204, 172};
constexpr Vector2 PlayButtonSize{644, 156};
// Both the play button's distance from the bottom and the height of the bar below it. The tiles
// fit under it, as they end at 14 + 172 = 186.
constexpr float PlayButtonY = 198;

// `AddShields` centres its row for exactly three, so another count needs another middle index
// there.
constexpr int ShieldCount = 3;

/// The places where rewards land, gathered as the HUD is built.
using Targets = RewardTargetsData::Targets;

Engine::Text& AddCounterText(const IconPlate& counter) {
    return Kit::AddLabel(counter.Plate, "Amount", "0", 50, Place::Fill({78, 0, 26, 2}));
}

std::vector<Engine::Handle<Engine::Graphic>> AddShields(Parent plate) {
    std::vector<Engine::Handle<Engine::Graphic>> shields;
    for (int index = 0; index < ShieldCount; ++index) {
        // Gives -62, 0 and 62. At 74 wide, neighbours overlap by 12.
        const Vector2 offset{static_cast<float>(index - 1) * 62, 0};
        shields.emplace_back(Ui::AddIcon(plate, "Shield", "icon/shield", Place::Center({74, 74}, offset)));
    }
    return shields;
}

Engine::Button& AddGiftButton(Parent bar) {
    Engine::Button& button = Ui::AddHitArea(bar, "GiftButton", Place::At(Anchor::TopLeft, {18, -150}, {184, 180}));
    button.Object().AddComponent<ButtonInformer>();

    std::vector<Engine::Handle<Engine::RectTransform>> cards;
    // Fans out three cards: the left one sits at -46 and is turned by 18 degrees, the middle one
    // is upright, and the right one sits at 46, turned by -18.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        Engine::Image& card =
            Ui::AddIcon(button, "Card", "main/gift-card-back", Place::Center({70, 98}, {side * 46, 30}));
        card.Transform().SetLocalEulerAngles({0, 0, side * -18});
        cards.emplace_back(card.RectTransform());
    }
    // Added after the cards to cover their lower part: it reaches up to 46, while an upright card
    // spans -19 to 79.
    Ui::AddIcon(button, "Box", "icon/gift", Place::Center({96, 96}, {0, -2}));

    Engine::Text& timer = Kit::AddPlate(button, "Timer", "", 32, Place::Bottom(56));
    timer.RectTransform().Place(Place::Fill({14, 0}));
    button.Object().AddComponent<MerrinsGiftButtonView>(timer, std::move(cards));
    return button;
}

// The notch adapter sits on the root, while the view is given the pivot below it to move, so the
// two work on different levels.
MainScreenStatusView& AddStatusBar(Parent parent, Targets& targets) {
    Engine::GameObject& root = Ui::AddRect(parent, "StatusBar").Object();
    root.AddComponent<NotchAdapter>();
    // Just high enough for the lowest button, the leaderboard's, which starts 352 down and is 128
    // high.
    Engine::RectTransform& bar = Ui::AddRect(root, "Pivot", Place::Top(480));

    // `x` counts from the corner, so at the right edge it must be negative to go inwards.
    const auto counterAt = [](Anchor corner, float x, float width) {
        return Place::At(corner, {x, CounterTop}, {width, MeterHeight});
    };
    // The coins come after the stars, over which a long amount swells while it is counted.
    const IconPlate stars = AddIconPlate(bar, "Stars", "icon/star", counterAt(Anchor::TopLeft, 480, 196));
    const IconPlate coins = AddIconPlate(bar, "Coins", "icon/coin", counterAt(Anchor::TopLeft, 54, 370));
    Engine::Image& defence = Ui::AddImage(bar, "Shields", "main/meter-plate", counterAt(Anchor::TopRight, -166, 224));
    // Coins land on their icon, but a defence lands on the whole plate of shields.
    targets[RewardEntryType::Coin] = coins.Icon.RectTransform();
    targets[RewardEntryType::Defence] = defence.RectTransform();

    // Returns a pointer, since the deduced return type of a lambda would drop a reference and ask
    // for a copy of the button.
    const auto addButton = [&bar](std::string name, const char* icon, Tone tone, Anchor corner, Vector2 offset) {
        return &Kit::AddIconButton(bar, std::move(name), icon, tone, Place::At(corner, offset, RoundButtonSize));
    };
    // The initialisers run as written, so the shields and buttons join the bar after the counters.
    // Down the right edge the buttons start at 26, 178 and 326; being 128 high, they leave gaps of
    // 24 and 20.
    return root.AddComponent<MainScreenStatusView>(MainScreenStatusView::Look{
        .MovementPivot = bar,
        .CoinDisplay = coins.Plate.Object(),
        .CoinText = AddCounterText(coins),
        .StarDisplay = stars.Plate.Object(),
        .StarIcon = stars.Icon.RectTransform(),
        .StarText = AddCounterText(stars),
        .DefenceDisplay = defence.Object(),
        .Shields = AddShields(defence),
        .MenuButton = addButton("MenuButton", "icon/menu", Tone::Accent, Anchor::TopRight, {-26, -26}),
        .NewsButton = addButton("NewsButton", "icon/news", Tone::Blue, Anchor::TopRight, {-26, -326}),
        .MerrinsGiftButton = AddGiftButton(bar),
        .MapButton = addButton("MapButton", "icon/map", Tone::Blue, Anchor::TopRight, {-26, -178}),
        .LeaderboardButton = addButton("LeaderboardButton", "icon/trophy", Tone::Blue, Anchor::TopLeft, {46, -352}),
    });
}

/// `kind` names both the tile and its icon, and `column` is -1, 0 or 1.
MainScreenBottomView::CountButton AddTile(Parent bar, std::string name, const std::string& kind,
                                          std::string_view caption, float column) {
    // A tile's width plus a gap of 16 makes a step of 220, so the columns lie at -220, 0 and 220.
    const Placement placement = Place::At(Anchor::Bottom, {column * (TileSize.X + 16), 14}, TileSize);
    Engine::Button& tile =
        Kit::AddPictureButton(bar, std::move(name), "main/tile-" + kind, placement, ButtonType::Bottom);
    Ui::AddIcon(tile, "Icon", "icon/" + kind, Place::Center({88, 88}, {-42, 27}));
    Kit::AddLabel(tile, "Caption", caption, FontSize::Small, Place::Bottom(44, {16, 0, 16, 22}));
    return {tile, Kit::AddLabel(tile, "Count", "", FontSize::Large, Place::Center({72, 80}, {46, 24}))};
}

MainScreenBottomView& AddBottomBar(Parent parent, Targets& targets) {
    Engine::RectTransform& bar = Ui::AddRect(parent, "BottomBar", Place::Bottom(PlayButtonY));
    const auto attack = AddTile(bar, "AttackButton", "attack", "ATTACK", -1);
    const auto raid = AddTile(bar, "RaidButton", "raid", "RAID", 0);
    const auto revenge = AddTile(bar, "RevengeButton", "revenge", "REVENGE", 1);
    // Only attacks and raids are entered as targets. The revenge tile gets a badge instead, whose
    // count goes to the view.
    targets[RewardEntryType::Attack] = attack.Button->RectTransform();
    targets[RewardEntryType::Raid] = raid.Button->RectTransform();

    const Kit::Badge badge = Kit::AddBadge(*revenge.Button);
    Engine::RectTransform::Of(badge.Root).SetAnchoredPosition({4, -16});
    return bar.Object().AddComponent<MainScreenBottomView>(
        MainScreenBottomView::Look{attack, raid, revenge, badge.Count});
}

/// It is smaller than the play button, behind which it hides.
MainScreenStartView& AddStartMeter(Parent parent, Targets& targets) {
    // Its top lies at 198 + 156 + 10 + 132 = 496, just within the 500 by which a group moves away.
    // Making the play button or the meter higher would break that.
    const Placement placement = Place::At(Anchor::Bottom, {14, PlayButtonY + PlayButtonSize.Y + 10}, {560, 132});
    Engine::RectTransform& root = Ui::AddRect(parent, "Starts", placement);

    const IconPlate meter = AddIconPlate(root, "Meter", "icon/start", Place::Bottom(MeterHeight));
    targets[RewardEntryType::Start] = meter.Icon.RectTransform();

    // Takes the same place as the meter and is added after it, so it covers the meter while it is
    // shown.
    const IconPlate unlimited = AddIconPlate(root, "Unlimited", "icon/start", Place::Bottom(MeterHeight));
    Ui::AddIcon(unlimited.Plate, "Sign", "icon/unlimited", Place::Around(Anchor::Left, {160, 0}, {96, 64}));
    Ui::AddText(unlimited.Plate, "Text", "UNLIMITED", FontSize::Body, TextStyles::Gold, Place::Fill({200, 0, 60, 0}));

    Engine::Text& timer = Kit::AddLabel(root, "Timer", "", 38, Place::At(Anchor::TopRight, {4, 0}, {136, 48}));
    // The text starts at the left, beside the clock, however long it is.
    timer.SetAlignment(Anchor::Left);
    Ui::AddIcon(timer, "Clock", "icon/clock", Place::Around(Anchor::Left, {-30, 0}, {50, 50}));

    // The number of bars comes from the view's own maximum, so the two cannot drift apart.
    return root.Object().AddComponent<MainScreenStartView>(MainScreenStartView::Look{
        .Meter = FillWithBars(meter, "main/start", MainScreenStartView::MaxStarts),
        .Unlimited = unlimited.Plate.Object(),
        .RemainingTimeText = timer,
    });
}

// Takes the start view because the button's view is also given the rectangle of the meter above
// it.
MainScreenPlayButtonView& AddPlayButton(Engine::GameObject& root, const MainScreenStartView& startView) {
    Engine::Button& button =
        Kit::AddButton(root, "PlayButton", "", Tone::Go, Place::At(Anchor::Bottom, {0, PlayButtonY}, PlayButtonSize));
    // Starts at 198 + 156 + 30 = 384, above the button's top at 354, and ends at 464, again within
    // 500.
    const Placement aboveButton = Place::Bottom(80, {40, 0, 40, PlayButtonY + PlayButtonSize.Y + 30});
    // Pairs the normal and the pressed sprite of a tone, so that a change of state swaps both
    // together.
    const auto sprites = [](Tone tone) {
        return MainScreenPlayButtonView::ButtonSprites{Kit::ButtonSprite(tone), Kit::PressedButtonSprite(tone)};
    };

    return root.AddComponent<MainScreenPlayButtonView>(MainScreenPlayButtonView::Look{
        .Button = button,
        .Caption = Kit::CaptionOf(button).SetFontSize(84),
        .PressButton = Kit::MakePressButton(button, Tone::Go),
        .MatchmakingInfo = Kit::AddLabel(root, "MatchmakingInfo", "", FontSize::Large, aboveButton),
        .PlaySprites = sprites(Tone::Go),
        .CancelSprites = sprites(Tone::Warn),
        .ClaimSprites = sprites(Tone::Gold),
        .StartView = Engine::RectTransform::Of(startView.Object()),
    });
}

MainScreenTooltipView& AddTooltipView(Parent parent, const MainScreenBottomView& bottom) {
    using Entry = MainScreenTooltipView::TransformEntry;
    // 20 less than a tile's height, so 152 up from the tile's own position.
    constexpr Vector2 OverTile{0, TileSize.Y - 20};
    // The first two entries follow a tile. The third names no transform and has only its offset.
    return parent.Object.AddComponent<MainScreenTooltipView>(Entry{bottom.AttackButton().Transform(), OverTile},
                                                             Entry{bottom.RaidButton().Transform(), OverTile},
                                                             Entry{.Offset = {0, 140}});
}

}  // namespace

Hud BuildHud(Parent parent) {
    // Filled step by step: coins and defence by the status bar, attacks and raids by the bottom
    // bar, starts by the meter.
    Targets targets;
    MainScreenStatusView& status = AddStatusBar(parent, targets);
    MainScreenBottomView& bottom = AddBottomBar(parent, targets);

    // Last, since the loading screen comes here during matchmaking and must cover the rest.
    Engine::GameObject& play = Ui::AddRect(parent, "Play").Object();
    // Must come before the play button, which is added to the same object and hides it.
    MainScreenStartView& starts = AddStartMeter(play, targets);

    // The targets are moved out in the last initialiser, when no builder writes to them any more.
    // The root view, the tooltips and the targets become components of the parent's own object, so
    // build only one HUD in a parent.
    return {.RootView = parent.Object.AddComponent<MainScreenView>(),
            .StatusView = status,
            .BottomView = bottom,
            .StartView = starts,
            .PlayButtonView = AddPlayButton(play, starts),
            .TooltipView = AddTooltipView(parent, bottom),
            .RewardTargets = parent.Object.AddComponent<RewardTargetsData>(std::move(targets))};
}

}  // namespace Skerrow::Game::Scenes

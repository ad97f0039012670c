/*
 * Builds the popup that pays out rewards, with its winner's bonus, and the gift popup in which the
 * player picks a card. Both use the same row of three cards, and both hand the flight layer down
 * to them. A card starts with its back showing, and its view holds the face, the content and the
 * stars for when it is turned. The collect popup also gets a builder for its entries instead of
 * finished rows, and two looks for its title, for winning and for losing.
 */
#include "scenes/meta/popups/RewardPopups.h"

#include <vector>

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "scenes/meta/popups/PopupParts.h"
#include "scenes/shared/RewardIcons.h"
#include "ui/meta/collect/CollectCardView.h"
#include "ui/meta/collect/CollectEntryView.h"
#include "ui/toolkit/widgets/ButtonInformer.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;
using Engine::Assets::GetSprite;

// The hit area, the body, the content, the reach of the stars and the gap between cards all build
// on this, so a change here carries through to them.
constexpr Engine::Vector2 CardSize{211, 296};
/// Above the middle, to leave room for the winner's cards.
constexpr float CollectPopupY = 160;

// Looks the sprites up afresh on each call, so every card and every entry owns a set of its own.
IconSet<RewardEntryType> RewardIcons() {
    IconSet<RewardEntryType> icons;
    for (const auto& [type, key] : RewardIconKeys) icons.Sprites[type] = GetSprite(key);
    return icons;
}

// The area goes 20 past the card on each side, 251 by 336, so that stars appear around its edge
// too. The emitter sorts above the canvas, as the card would otherwise cover it.
Engine::GameObject& AddStars(Engine::GameObject& card) {
    const Engine::ParticleSettings twinkling{.Pictures = {GetSprite("fx/sparkle")},
                                             .Colors = {Engine::Color::White, Palette::Gold},
                                             .Looping = true,
                                             .Rate = 4,
                                             .Area = {CardSize.X + 40, CardSize.Y + 40, 0},
                                             .Speed = {10, 40},
                                             .Lifetime = {0.7f, 1.2f},
                                             .Width = {30, 64},
                                             .FadeIn = 0.3f,
                                             .FadeOut = 0.5f};
    return card.AddChild("Stars").AddComponent<Engine::ParticleEmitter>(twinkling, SortingOrder::OverCanvas).Object();
}

// Splits a card into a button that stays put and a body inside it with all that is drawn. The body
// can turn or fly off while the area that takes presses keeps its place and size.
CollectCardView& AddCard(Parent parent, std::string name, Engine::Vector2 offset, Engine::RectTransform& flightLayer) {
    Engine::Button& button = Ui::AddHitArea(parent, std::move(name), Place::Center(CardSize, offset));
    button.Object().AddComponent<ButtonInformer>();

    Engine::RectTransform& body = Ui::AddRect(button, "Body", Place::Center(CardSize));
    // Starts as the back; the Look reads that sprite from here again, so the two cannot differ.
    Engine::Image& card = Ui::AddIcon(body, "Card", "main/gift-card-back");
    Engine::RectTransform& content = Ui::AddRect(body, "Content", Place::Center(CardSize));

    // The stars hang on the button and not on the body, so they do not turn or move along with it.
    return button.Object().AddComponent<CollectCardView>(CollectCardView::Look{
        .Button = button,
        .Body = body.Transform(),
        .Card = card,
        .Back = card.Sprite(),
        .Face = GetSprite("main/gift-card-face"),
        .Content = content.Transform(),
        .Icon = Ui::AddIcon(content, "Icon", {}, Place::Center({124, 124}, {0, 32})),
        .Icons = RewardIcons(),
        .AmountText = Kit::AddLabel(content, "Amount", "", 42, Place::Center({176, 60}, {0, -100})),
        .Stars = AddStars(button.Object()),
        .FlightLayer = flightLayer,
    });
}

/// Three cards side by side, named "Card0" to "Card2".
std::vector<Engine::Handle<CollectCardView>> AddCards(Parent parent, float y, Engine::RectTransform& flightLayer) {
    std::vector<Engine::Handle<CollectCardView>> cards;
    for (int index = 0; index < 3; ++index) {
        // Centres the row on the middle card: with a step of 211 + 44 = 255, the cards stand at
        // -255, 0 and 255.
        const float x = static_cast<float>(index - 1) * (CardSize.X + 44);
        cards.emplace_back(AddCard(parent, Base::Format("Card{0}", index), {x, y}, flightLayer));
    }
    return cards;
}

// Passed to the collect view as its template, to be run on a bare object for each entry.
void BuildCollectEntry(Engine::GameObject& row) {
    Engine::RectTransform::Of(row.SetName("Entry")).Place(Line(124));
    Ui::AddImage(row, "Background", "ui/inset");
    // Centred on 130, the icon spans 76 to 184, and the amount starts at 210.
    Engine::Image& icon = Ui::AddIcon(row, "Icon", {}, Place::Around(Anchor::Left, {130, 0}, {108, 108}));
    Engine::Text& amount = Ui::AddText(row, "Amount", "", 76, TextStyles::Body, Place::Fill({210, 0, 70, 4}));
    row.AddComponent<CollectEntryView>(icon, RewardIcons(), amount);
}

// The rays cannot be children of the popup, since they have to lie behind it. They go into the
// holder as its first child, and are registered with the popup as an additional object because
// they are outside its own tree.
Engine::GameObject& AddGlory(Parent holder, SkerrowPopup& popup) {
    Engine::RectTransform& behind = Ui::AddRect(holder, "Behind");
    behind.Transform().SetAsFirstSibling();
    popup.AddAdditionalObject(behind.Object());

    // Uses the same height as the popup, so that the rays spread from its middle.
    Engine::Image& rays = AddRays(behind, 1700, {0, CollectPopupY});
    // Wider than a phone, and so beside the game on a wide window.
    rays.RectTransform().SetReachesBeyond(true);
    // Each change of state starts the rays at nothing and fades them in to 0.55 over 0.6 seconds.
    // The handler refers to the image in the scene, so it may run long after this function has
    // returned.
    rays.Follow(popup.OnStateChange, [&rays] { Engine::Tweens::Fade(rays.SetAlpha(0), 0.55f, 0.6f).Start(rays); });
    return rays.Object();
}

/// It hangs under the popup, and swings about its top edge.
Engine::GameObject& AddWinnerBonusPanel(Parent popup, Engine::RectTransform& flightLayer) {
    // Anchored to the middle of the popup's bottom edge and held by its own top edge, 10 below.
    const Placement below{.AnchorMin = {0.5f, 0},
                          .AnchorMax = {0.5f, 0},
                          .Pivot = {0.5f, 1},
                          .Position = {0, -10},
                          .SizeDelta = {860, 540}};
    Engine::Image& panel = Kit::AddPanel(popup, "WinnerBonus", Kit::PanelKind::Dark, below);
    Ui::AddText(panel, "Heading", "WINNER BONUS", FontSize::Title, TextStyles::Gold, Place::Top(84, {40, 28}));
    Kit::AddLabel(panel, "Prompt", "PICK A CARD!", 40, Place::Top(50, {40, 108}));
    // In a panel 540 high, cards centred 66 below the middle start 188 from the top, 30 under the
    // prompt, and end 56 above the bottom.
    AddCards(panel, -66, flightLayer);
    return panel.Object();
}

}  // namespace

CollectView& AddCollectView(Parent parent, Engine::RectTransform& flightLayer) {
    const auto [holder, frame] =
        AddHeldPopup(parent, {.Name = "Collect", .Title = "COLLECT", .Size = {900, 600}, .Rules = {.Closable = false}});
    // Has to match the offset of the rays in AddGlory, which share the constant but not the
    // parent.
    Engine::RectTransform::Of(frame.Root).SetAnchoredPosition({0, CollectPopupY});

    auto& body = Ui::AddColumn(frame.Root, "Body", Place::Fill(),
                               {.Spacing = 34, .Padding = {110, 130, 110, 84}, .Alignment = Anchor::Top});
    // Has no height yet because it has no entries.
    auto& entries = Ui::AddColumn(body, "Entries", Line(0), {.Spacing = 14, .Alignment = Anchor::Top});
    // The title's ribbon is the nearest image above its text. The view needs it to change the
    // sprite between winning and losing.
    Engine::Image& ribbon = frame.Title->Object().GetInParents<Engine::Image>();

    // The initialisers run from top to bottom, so the claim button joins the body after the
    // entries and stands below them. The bonus panel is a child of the popup's root and moves with
    // it, while the glory stays in the holder.
    return holder.AddComponent<CollectView>(CollectView::Look{
        .Popup = frame.Popup,
        .Body = body,
        .Entries = entries,
        .EntryTemplate = BuildCollectEntry,
        .ClaimButton = Kit::AddButton(body, "Claim", "CLAIM", Tone::Go, Place::Sized({480, 148})),
        .CloseButton = Kit::AddCloseButton(frame.Root),
        .Title = frame.Title,
        .TitleImage = ribbon,
        .WinTitle = {GetSprite("ui/ribbon-gold"), TextStyles::Label},
        .LoseTitle = {GetSprite("ui/ribbon-warn"), TextStyles::Outlined(Palette::Paper)},
        .Glory = AddGlory(holder, frame.Popup),
        .WinnerBonusPanel = AddWinnerBonusPanel(frame.Root, flightLayer),
        .FlightLayer = flightLayer.Transform(),
    });
}

MerrinsGiftView& AddMerrinsGiftView(Parent parent, Engine::RectTransform& flightLayer) {
    const auto [holder, frame] =
        AddHeldPopup(parent, {.Name = "Gift", .Title = "MERRIN'S GIFT", .Size = {940, 680}, .Ribbon = Tone::Gold});
    AddHost(frame, "merrin/happy");
    Kit::AddBodyText(frame.Content, "Prompt", "PICK A CARD, ANY CARD!", Place::Top(90), 52);
    // Cards of 296 in a well of 388 leave 46 above and below, and the three take 3 * 211 + 2 * 44
    // = 721 across.
    Engine::Image& well = Kit::AddPanel(frame.Content, "Well", Kit::PanelKind::Inset, Place::Bottom(388));
    return holder.AddComponent<MerrinsGiftView>(frame.Popup, AddCards(well, 0, flightLayer));
}

}  // namespace Skerrow::Game::Scenes

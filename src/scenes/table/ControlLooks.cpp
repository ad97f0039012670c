/*
 * Places and builds the controls between the pile and the player's fan: the row of ranks and the
 * button that puts cards down. Both get their place from AboveFan, which the chat uses too, so a
 * change to it moves them all. Each builder fills a Look with the parts it made and hands that to
 * the view on the same object.
 */
#include "scenes/table/ControlLooks.h"

#include "game/model/cards/GameRules.h"
#include "scenes/kit/Kit.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/table/controls/RankSelectView.h"

namespace Skerrow::Game::Scenes {

Placement AboveFan(Engine::Vector2 point, Engine::Vector2 size) {
    constexpr Engine::Vector2 Share{0.5f, 0.2f};
    // The anchor is 0.3 of the height below the middle. Taking its offset at the design size away
    // again leaves `point` as the distance from the middle there. On a screen 100 units taller,
    // the result is 30 units lower.
    const Engine::Vector2 anchor = (Share - Engine::Vector2{0.5f, 0.5f}) * TableSpace::DesignSize;
    return {.AnchorMin = Share, .AnchorMax = Share, .Position = point - anchor, .SizeDelta = size};
}

RankSelectView& AddRankSelector(Parent parent) {
    constexpr Engine::Vector2 ButtonSize{118, 136};
    constexpr float Pitch = 126;
    constexpr float Count = GameRules::IncludedRanks.size();

    RankSelectView::Look look{.DefaultTextMaterial = TextStyles::Body,
                              .SelectedTextMaterial = TextStyles::Label,
                              .DisabledTextMaterial = {.Fill = Palette::Ink.WithAlpha(0.4f)},
                              .SelectedColor = Engine::Color::FromHex(0xFFAE1F),
                              .DisabledColor = {1, 1, 1, 0.35f}};
    Engine::RectTransform& row =
        Ui::AddRect(parent, "RankSelector", AboveFan({0, -156}, {Pitch * Count, ButtonSize.Y}));
    // The middle of the first button, chosen so that the row is centred. Five ranks would stand at
    // -252, -126, 0, 126 and 252, with gaps of 8 between buttons 118 wide.
    float x = -Pitch * (Count - 1) / 2;
    for (const Rank rank : GameRules::IncludedRanks) {
        const std::string number = GameRules::RankToString(rank);
        auto& button =
            Kit::AddPictureButton(row, "Rank" + number, "table/rank-button", Place::Center(ButtonSize, {x, 0}));
        look.Buttons.push_back({button, Ui::AddText(button, "Number", number, 76, {}, Place::Fill({0, 0, 0, 16}))});
        x += Pitch;
    }
    return row.Object().AddComponent<RankSelectView>(std::move(look));
}

PutDownCardsView& AddPutDownButton(Parent parent) {
    Engine::Button& button = Kit::AddButton(parent, "PutDown", "", Tone::Go, AboveFan({0, ButtonRowY}, {480, 140}));
    Engine::Text& caption = Kit::CaptionOf(button).SetFontSize(56);
    // Before its tilt the card covers x 120 to 196 of a button that ends at 240. The rank is a
    // child of the card, so it tilts with it.
    Engine::Image& card = Ui::AddIcon(button, "Claim", "table/mini-card", Place::Center({76, 102}, {158, 9}));
    card.Transform().SetLocalEulerAngles({0, 0, -6});
    Engine::Text& rank = Kit::AddLabel(card, "Rank", "", 60);
    return button.Object().AddComponent<PutDownCardsView>(PutDownCardsView::Look{button, caption, card, rank});
}

}  // namespace Skerrow::Game::Scenes

/*
 * Lays out what belongs to the two players on the canvas: portraits, names, turn clocks and the
 * lower display. Seats are computed in one place for each player, so a clock and its portrait
 * share a middle and differ just in size. Siblings added later are drawn over earlier ones, which
 * makes the order of the calls part of the look.
 */
#include "scenes/table/PlateLooks.h"

#include <utility>

#include "scenes/kit/Kit.h"
#include "scenes/shared/SharedViews.h"
#include "scenes/table/ControlLooks.h"
#include "ui/table/plates/GameOpponentNameView.h"
#include "ui/table/plates/LowerDisplayView.h"
#include "ui/table/plates/TimerView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::Vector2;

/// A portrait fills this share of the clock around it.
constexpr float PortraitShare = 0.76f;
/// A long name shrinks no further than this, so that it stays readable, and is cut short there instead.
constexpr float SmallestNameScale = 0.7f;

// The share scales the size and leaves the middle alone: the clock is 200 across, and the portrait
// at 0.76 is 152.
Placement OpponentSeat(float share = 1) {
    return Place::Around(Anchor::Top, OpponentPortraitPoint, Vector2::One * 200 * share);
}

Placement PlayerSeat(float share = 1) {
    return AboveFan({-ButtonRowSideX, ButtonRowY + 6}, Vector2::One * 176 * share);
}

// The plate's middle is at -170 + 230 = 60, so it runs from -150 to 270 and its left end lies
// under the clock, which reaches -70. The label's inset of 88 starts the name at -62, just clear
// of it.
void AddOpponentName(Parent parent) {
    const Placement placement = Place::Around(Anchor::Top, OpponentPortraitPoint + Vector2{230, 0}, {420, 104});
    Engine::Image& plate = Ui::AddIcon(parent, "OpponentName", "table/name-plate", placement).SetKeepsAspect(false);
    plate.Object().AddComponent<GameOpponentNameView>(
        Kit::AddLabel(plate, "Name", "", 52, Place::Fill({88, 0, 36, 0})).SetSmallestScale(SmallestNameScale));
}

TimerView& AddTimers(Parent parent) {
    Engine::RectTransform& root = Ui::AddRect(parent, "Timers");
    TimerView::Look look{.TimerGradient = {Palette::Go, Palette::Go, Palette::Gold, Palette::Warn, Palette::Warn}};
    const auto addClock = [&](std::string name, const Placement& seat) -> Engine::GameObject& {
        Engine::Image& plate = Ui::AddIcon(root, std::move(name), "table/timer-plate", seat);
        Engine::Image& ring = Ui::AddIcon(plate, "Ring", "table/timer-ring");
        // The rings are collected in the order of the calls, the player's first and the opponent's
        // second. Both clocks must be added before `look` is moved into the view.
        look.FillVisuals.push_back(ring.SetFillDirection(Engine::FillDirection::Anticlockwise));
        return plate.Object();
    };
    look.MyTimer = addClock("MyTimer", PlayerSeat());
    look.OpponentTimer = addClock("OpponentTimer", OpponentSeat());
    return root.Object().AddComponent<TimerView>(std::move(look));
}

Engine::Text& AddPlayerName(Parent parent) {
    return Kit::AddLabel(parent, "PlayerName", "", FontSize::Body,
                         AboveFan({-ButtonRowSideX, ButtonRowY - 96}, {200, 44}))
        .SetSmallestScale(SmallestNameScale);
}

LowerDisplayView& AddLowerDisplay(Parent parent, Engine::Text& name) {
    Engine::Text& gain =
        Kit::AddPlate(parent, "LowerDisplay", "", FontSize::Title, AboveFan({0, ButtonRowY}, {420, 120}));
    // `AddPlate` gives back the label, so the view is put on the label's parent, the plate itself.
    return gain.SetStyle(TextStyles::Gold).Transform().Parent()->Object().AddComponent<LowerDisplayView>(name, gain);
}

}  // namespace

// The opponent's name plate comes first, to lie under the clock; the portraits follow the clocks,
// to lie inside the rings. The player's name must exist before the lower display, which is given a
// reference to it.
PlayerPlates AddPlayerPlates(Parent screen, Ui::Picture opponentPortrait) {
    auto& parent = Ui::AddRect(screen, "Plates").Object().AddComponent<PlayerPlatesView>();
    AddOpponentName(parent);
    TimerView& timer = AddTimers(parent);
    AddAvatar(parent, "OpponentPortrait", OpponentSeat(PortraitShare), std::move(opponentPortrait));
    AddAvatar(parent, "PlayerPortrait", PlayerSeat(PortraitShare));
    Engine::Text& name = AddPlayerName(parent);
    return {parent, timer, AddLowerDisplay(parent, name), name.RectTransform()};
}

}  // namespace Skerrow::Game::Scenes

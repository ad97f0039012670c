/*
 * Walks the player through a single move by dimming the table, pointing a hand at what to touch,
 * and waiting until the table's state shows that it was done. `AskForCards` limits the selection
 * to given cards, and the two rank routines build on it, then lead through the choice of a rank
 * and send the claim. `OnSelectionChange` has to receive the selection signals meanwhile, since it
 * enforces the limit. It reads `_allowedSelections` and `_updateBalloonOnSelection`, which the
 * routines set and clear, so two of them must not run at once.
 */
#include "ui/table/tutorial/TutorialPrompts.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/utilities/RaycastUtils.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/players/MyPlayer.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/table/controls/RankSelectView.h"
#include "ui/table/hand/MyPlayerView.h"

namespace Skerrow::Game::Controllers::Tutorial {

namespace {

using Engine::Routine;
using Engine::Vector3;
using Engine::WaitUntil;
using enum QuenbyExpression;

template <class Item>
bool Holds(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

// Erases the given rank from a copy of the included ones and draws an index into the rest, so at
// least one other rank has to be included.
Rank RandomRankOtherThan(Rank rank) {
    std::vector<Rank> others(GameRules::IncludedRanks.begin(), GameRules::IncludedRanks.end());
    std::erase(others, rank);
    return others[Base::Random::Range(0, static_cast<int>(others.size()))];
}

}  // namespace

TutorialPrompts::TutorialPrompts(TutorialOverlay& overlay, TutorialTable& table, TutorialData& tutorialData,
                                 MyPlayer& player)
    : _overlay(overlay), _table(table), _tutorialData(tutorialData), _player(player) {}

void TutorialPrompts::OnSelectionChange(const CardViewSelectionChangedSignal& signal) {
    // Only a new selection is checked, so the player may still put a card back. While no cards are
    // asked for, the list is empty and each new selection is undone.
    if (signal.CardView.Selected() && !Holds(_allowedSelections, &signal.CardView)) {
        signal.CardView.SetSelected(false);
        return;
    }
    if (!_updateBalloonOnSelection) return;

    const int count = static_cast<int>(_table.Cards.SelectedCards().size());
    if (count > 0) {
        // The count grows with the selection while the rank is still open, hence `Rank::None`. Two
        // cards selected out of four give a count of 2.
        _table.Balloon.ShowThrownCardInfo(true, count, Rank::None);
    } else {
        _table.Balloon.Hide(0);
    }
}

// The arguments are taken by value so that they live on in the coroutine across its waits.
Routine TutorialPrompts::AskForCards(CardViewList cardViews, CardOptions options) {
    // Stays off until the selection is complete, or the player could send only some of the cards.
    if (!options.SkipSendPrompt) _table.PutDown.SetForceDisabled(true);
    if (options.ExcludeBalloon) {
        _overlay.Dimmer.Dim(cardViews, _table.Balloon);
    } else {
        _overlay.Dimmer.Dim(cardViews);
    }
    LeaveOnlyTappable(cardViews);
    _overlay.Hand.ShowCards(cardViews);

    _allowedSelections = cardViews;
    // Comparing the counts is enough, because `OnSelectionChange` takes back whatever is not in
    // the list.
    co_await WaitUntil([&] { return _table.Cards.SelectedCards().size() == cardViews.size(); });
    _allowedSelections.clear();

    if (!options.SkipSendPrompt) {
        _table.PutDown.SetForceDisabled(false);
        co_await WaitForSendButton();
    }
    _overlay.Hand.Hide();
    _overlay.Dimmer.UnDim();
    // Undoes `LeaveOnlyTappable`. It goes through all the card views and not just the hand, as
    // cards that were sent may have left the hand by now.
    for (CardView* view : _table.Cards.GetCardViewEnumerable()) view->Object().SetLayer(InputConstants::CardsLayer());
}

Routine TutorialPrompts::AskForCardsAndRank(CardViewList cards, std::vector<Rank> allowedRanks) {
    constexpr CardOptions OnlySelect{.SkipSendPrompt = true};
    co_await AskForCards(cards, OnlySelect);

    RankSelectView& selector = _table.RankSelect;
    // `AskForCards` has lifted the dimming at its end, so it is set up again, this time sparing
    // the rank selector too.
    _overlay.Dimmer.Dim(cards, selector);
    // The hand points at a button only when there is a single right answer; otherwise the choice
    // is left to the player.
    if (allowedRanks.size() == 1) _overlay.Hand.ShowPinch(RankButtonPosition(allowedRanks.front()), {0, -40});
    _table.Fan.CardSelectionInteractionDisabled = true;

    // The list must not be empty, as `minmax` needs at least one element.
    const auto [lowest, highest] = std::ranges::minmax(allowedRanks);
    selector.Show();
    selector.InteractionDisabled = false;
    selector.Highlight(static_cast<int>(lowest), static_cast<int>(highest));
    // The predicate holds its own copy of the list, since it stays in the selector after this
    // routine has ended. If the values 4 and 6 are allowed, the highlight gets them as its ends,
    // but the predicate still turns down 5.
    AllowRankButtons([allowedRanks](Rank rank) { return Holds(allowedRanks, rank); });
    _table.PutDown.SetForceDisabled(true);
    co_await _overlay.Say(HostY, "THIS TIME YOU'RE GOING TO SKERROW.", Explaining);

    // Checked only after the host has finished, so a rank picked while she was speaking counts as
    // well.
    co_await WaitUntil([&] { return Holds(allowedRanks, selector.SelectedRank()); });
    selector.InteractionDisabled = true;
    co_await SendClaim();
}

Routine TutorialPrompts::TeachAnnouncer(CardViewList cards, Rank rank, AnnouncerOptions options) {
    RankSelectView& selector = _table.RankSelect;
    TutorialQuenbyView& host = _overlay.Host;
    const bool hostSpeaks = !options.SkipQuenbyPrompts;

    _table.Balloon.Hide(0);
    _table.PutDown.SetForceDisabled(true);
    selector.Hide();
    // Raised just for the selection of the cards, so that the balloon counts along with it and is
    // left alone by later signals.
    _updateBalloonOnSelection = true;
    constexpr CardOptions CountInBalloon{.SkipSendPrompt = true, .ExcludeBalloon = true};
    co_await AskForCards(cards, CountInBalloon);
    _updateBalloonOnSelection = false;

    _table.Fan.CardSelectionInteractionDisabled = true;
    selector.Show();
    _overlay.Dimmer.Dim(cards, _table.Balloon, selector);
    if (hostSpeaks) co_await _overlay.Say(HostY, "SELECT THE\nCARD NUMBER\nYOU'LL SHOW\nYOUR OPPONENT.", Explaining);

    // To teach a false claim, any included rank but the real one is drawn; for a 7 that is
    // anything except 7.
    const Rank claim = options.Skerrow ? RandomRankOtherThan(rank) : rank;
    selector.Highlight(claim);
    _overlay.Hand.ShowPinch(RankButtonPosition(claim), {10, -40});
    selector.InteractionDisabled = false;
    AllowRankButtons([claim](Rank pressed) { return pressed == claim; });
    co_await WaitUntil([&] { return selector.SelectedRank() == claim; });

    selector.InteractionDisabled = true;
    FlyRankIntoBalloon(claim);
    _overlay.Hand.Hide();
    if (hostSpeaks) {
        const std::string text = "YOU'RE GOING TO PLAY FOUR 7'" + host.SmallText("s") + " WITHOUT SKERROWING.";
        host.Show(HostY, host.ResizeText(text, 40), Explaining);
    }
    // Stands outside the branch because the flag also covers an appearance or a hiding that began
    // earlier, even when the host keeps quiet here.
    co_await WaitUntil([&] { return host.AreAnimationsComplete(); });

    co_await SendClaim();
    if (hostSpeaks) host.Hide();
    // Until now the number that flew in has stood in for the print on the balloon's last card.
    _overlay.RankText.Hide();
}

Routine TutorialPrompts::WaitForSendButton() {
    // Read before the wait, because `TutorialReferee` raises the counter when it makes the
    // put-down. With 4 read here, the wait ends once it is 5.
    const int turnId = _tutorialData.TurnId;
    _table.PutDown.SetForceHidden(false);
    _table.Fan.CardSelectionInteractionDisabled = true;
    _overlay.Hand.ShowPinch(_table.PutDown.Transform().Position(), {70, -30});
    co_await WaitUntil([&] { return _tutorialData.TurnId > turnId; });

    _table.Fan.CardSelectionInteractionDisabled = false;
    _table.PutDown.SetForceHidden(true);
    _overlay.Hand.Hide();
    _overlay.Dimmer.UnDim();
}

Routine TutorialPrompts::SendClaim() {
    _table.PutDown.SetForceDisabled(false);
    // Has to be stored before the button is pressed, since the referee takes the claim from here
    // and not from the move request.
    _tutorialData.CurrentCardRank = _table.RankSelect.SelectedRank();
    co_await WaitForSendButton();
}

void TutorialPrompts::AllowRankButtons(std::function<bool(Rank)> predicate) {
    _table.RankSelect.AnswersTo = std::move(predicate);
}

void TutorialPrompts::LeaveOnlyTappable(const CardViewList& cardViews) {
    for (CardView* view : _table.Cards.GetCardViews(_player.Cards.Items())) {
        view->Object().SetLayer(Holds(cardViews, view) ? InputConstants::CardsLayer() : Engine::Layer::Default);
    }
}

Vector3 TutorialPrompts::RankButtonPosition(Rank rank) const {
    return _table.RankSelect.GetButton(rank)->RectTransform().WorldPoint();
}

void TutorialPrompts::FlyRankIntoBalloon(Rank rank) {
    const BoardBalloonView::Representations& shown = _table.Balloon.SpawnedRepresentationCards();
    if (shown.empty()) return;

    // The number lifts off its button where and as large as it is printed there, though already as far from the
    // camera as the balloon, whose numbers are about as large on the screen.
    const Engine::Transform& target = shown.back()->TextTransform();
    const Vector3 button =
        _table.RankSelect.GetButton(rank)->Object().GetInChildren<Engine::Text>().RectTransform().WorldPoint();
    // The ray runs from the button straight away from the camera, so the start lies behind the
    // button on the same line of sight. With the camera at (0, 0, 0), the button at (1, 0, 2) and
    // the balloon's plane at a depth of 6, the start is (3, 0, 6).
    const Engine::Ray sight{button, (button - _table.Camera.Transform().Position()).Normalized()};
    const Vector3 start = Helpers::RaycastUtils::RaycastToPoint({target.Forward(), target.Position()}, sight, {});

    // The flying number stays on the last card, so only the others need theirs.
    const auto printOthers = [&shown, rank] {
        // With four cards shown, this binds 0 to 2 and leaves out 3. It is handed over as the end
        // of the flight, so the numbers appear together with the landing.
        for (int index = 0; index < std::ssize(shown) - 1; ++index) shown[index]->Bind(rank, index);
    };
    _overlay.RankText.Fly(rank, {.Location = start},
                          {.Location = target.Position(), .ZRotation = target.Parent()->LocalEulerAngles().Z},
                          _table.Balloon.Guard(printOthers));
}

}  // namespace Skerrow::Game::Controllers::Tutorial

/*
 * Runs the tutorial game as one long routine with a prearranged hand and prearranged moves.
 * Initialize starts Tutorial, which waits for the loading to end and then awaits Final; that plays
 * the lessons in a fixed order, each building on the cards and the table that the last one left.
 * The overlay speaks, dims and points, the prompts ask the player for cards, and the referee deals
 * and makes the opponent's moves. Move requests reach the referee through OnMoveRequest, while the
 * lessons wait for their effects in the tutorial data, the referee or the prompts.
 */
#include "ui/table/tutorial/GameTutorialController.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/table/TableData.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/board/DeckInfoView.h"
#include "ui/table/board/PassView.h"
#include "ui/table/board/PileCardInfoView.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/WastePace.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/table/controls/RankSelectView.h"
#include "ui/table/flow/GameController.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/meter/SkerrowMeterView.h"
#include "ui/table/plates/TimerView.h"
#include "ui/table/tutorial/DeckPresentation.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Controllers::Tutorial {

namespace {

using Engine::Routine;
using Engine::WaitSeconds;
using Engine::WaitUntil;
using enum QuenbyExpression;

/// In the order in which they are played: the truth, the bluff, the truth again, and the ace that ends the game.
const std::vector<int> PlayersHand{107, 107, 107, 107, 105, 106, 103, 103, 103, 101};
constexpr int FourOfClubs = 104;

/// Over the deck's presentation the host keeps further up.
constexpr float HighHostY = 0.85f;
/// At the table her four lines fit between the opponent's plate and the top of the meter.
constexpr float HostRise = 84;

// Swells the balloon's last card to 1.2 times its size and back until the handle is killed. With
// no cards in the balloon there is nothing to swell, and the handle is empty.
Engine::TweenHandle StartPulse(const BoardBalloonView& balloon) {
    if (balloon.SpawnedRepresentationCards().empty()) return {};
    CardRepresentationView& card = *balloon.SpawnedRepresentationCards().back();
    return Engine::Tweens::Scale(card.Transform(), Engine::Vector3::One * 1.2f, 1)
        .LoopForever(Engine::LoopType::Yoyo)
        .OnKill([&card] { card.Transform().SetLocalScale(Engine::Vector3::One); })
        .Start(card);
}

}  // namespace

// The opponent is handed on to the referee and not kept here. The other arguments are kept by
// reference, so they must outlive the controller.
GameTutorialController::GameTutorialController(TutorialOverlay& overlay, TutorialTable& table,
                                               TutorialData& tutorialData, ISkerrowGame& game, SkerrowBoard& board,
                                               MyPlayer& player, Opponent& opponent, SkerrowMeterData& meterData,
                                               SceneData& sceneData, LoadingData& loadingData,
                                               Engine::SignalBus& signalBus, Views::Cards::WastePace& wastePace)
    : _overlay(overlay),
      _table(table),
      _tutorialData(tutorialData),
      _game(game),
      _board(board),
      _player(player),
      _meterData(meterData),
      _sceneData(sceneData),
      _loadingData(loadingData),
      _signalBus(signalBus),
      _wastePace(wastePace),
      _prompts(overlay, table, tutorialData, player),
      _referee(tutorialData, game, board, player, opponent) {}

void GameTutorialController::Initialize() {
    const TutorialState state = _tutorialData.State();
    // In any other state the controller starts no script and leaves the table as it is.
    if (state == TutorialState::FirstTime || state == TutorialState::Gameplay) {
        _script = Tutorial().Start(_overlay.Runner);
    }
}

void GameTutorialController::Dispose() {
    // Keeps a lesson that is still waiting from resuming after the controller has been disposed
    // of.
    _script.Stop();
}

void GameTutorialController::OnMoveRequest(const PlayerMoveRequestSignal& signal) {
    // A signal may come without a request, which must be ruled out before it is dereferenced.
    if (signal.MoveRequest) _referee.OnMoveRequest(*signal.MoveRequest);
}

Routine GameTutorialController::Tutorial() {
    // These three are put away before the first wait, so that they are already gone while the
    // loading is still going on.
    _table.Timer.SetForceDisabled(true);
    _table.Meter.Object().SetActive(false);
    _table.Plates.Object().SetActive(false);
    co_await WaitUntil([this] { return _loadingData.State() == LoadingState::NotLoading; });

    // The meter is filled before the signal goes out, so that listeners who read it find the new
    // values.
    _meterData.Fill(0, 2, {RewardEntryType::Coin, 200});
    _signalBus.Fire<SkerrowMeterUpdateSignal>();
    // Holds for the whole script and is lifted after Final, together with the timer's switch.
    _table.RankSelect.InteractionDisabled = true;
    _overlay.Dimmer.SetCanvas(_table.Canvas);
    co_await Final();

    _table.RankSelect.InteractionDisabled = false;
    _table.Timer.SetForceDisabled(false);
    _sceneData.SwitchScene(SceneType::MainMenu);
}

Routine GameTutorialController::Final() {
    // Someone who comes in the Gameplay state is not asked and goes straight to the lessons.
    if (_tutorialData.State() == TutorialState::FirstTime) {
        co_await _overlay.Question.Show();
        // A player who declines is on the way to the main screen, and the script goes with this scene.
        co_await WaitUntil([this] { return _sceneData.CurrentScene != SceneType::MainMenu; });
    }
    _overlay.Host.SetRise(HostRise);

    // Each step is recorded before its lesson begins, so the data names the lesson in progress.
    // The meter's reward still counts as part of the Skerrow step, and playing out the pass and
    // the finish as part of the Pass step.
    _tutorialData.SetCurrentStep(TutorialStep::Deck);
    co_await ShowDeck();

    _tutorialData.SetCurrentStep(TutorialStep::SelectDiscard);
    co_await TeachPutDown();

    _tutorialData.SetCurrentStep(TutorialStep::CallSkerrow);
    co_await TeachCall();

    _tutorialData.SetCurrentStep(TutorialStep::Skerrow);
    co_await TeachBluff();
    co_await ShowMeterReward();

    _tutorialData.SetCurrentStep(TutorialStep::Pass);
    co_await TeachPass();
    co_await PlayPass();
    co_await Finish();

    _tutorialData.SetCurrentStep(TutorialStep::CardGameEnd);
}

Routine GameTutorialController::ShowDeck() {
    // Kept in a field because TeachPutDown deals the same cards again, that time with the chosen
    // hand.
    _cards = GenerateCards(_signalBus);
    _table.PutDown.SetForceHidden(true);
    _referee.Deal(_cards, {});
    _table.DeckLabel.Refresh(GameRules::DeckCount);
    co_await WaitSeconds(1);

    _overlay.Dimmer.Dim(_table.Cards.GetCardViewEnumerable(), _table.DeckLabel);
    co_await _overlay.Say(HighHostY, "THERE ARE 32 CARDS\nIN A DECK.", Explaining);
    co_await _overlay.Message.TapToContinue(TapPromptY);

    _overlay.Host.Show(HighHostY, "CARDS HAVE NUMBER\n1 THROUGH 8.", Explaining);
    // The cards are about to leave the deck for the presentation, so its label goes to 0.
    _table.DeckLabel.Refresh(0);
    co_await PresentAllCards(_table.Cards.GetCardViewEnumerable(), _table.Camera);

    // A copy of the host says the second line, so that the first one stays up beside it.
    TutorialQuenbyView& secondBalloon = _overlay.Host.Duplicate();
    secondBalloon.Show(0.65f, "EACH NUMBER HAS\n MAX. FOUR CARDS.", None, false, true);
    co_await WaitUntil([&] { return secondBalloon.AreAnimationsComplete(); });
    co_await _overlay.Message.TapToContinue(0.2f);

    // The copy has served its purpose and is destroyed, while the host herself is just hidden, as
    // later lessons need her.
    secondBalloon.Object().DestroyNow();
    _overlay.Host.Hide();
}

Routine GameTutorialController::TeachPutDown() {
    _table.Plates.Object().SetActive(true);
    // The order of PlayersHand matters from here on, because the lessons take cards from the front
    // of the hand. They ask for four, two and three of the ten, which leaves one; the ace drawn in
    // PlayPass makes it two, the number that Finish asks for.
    _referee.Deal(_cards, PlayersHand);
    // Held at 0 until the round starts, when the call without a number takes over.
    _table.DeckLabel.Refresh(0);
    _overlay.Dimmer.UnDim();
    co_await WaitUntil([this] { return _game.State() == GameState::RoundStart; });

    _table.DeckLabel.Refresh();
    _overlay.Host.Show(HostY, "TEN CARDS ARE DEALT TO EACH PLAYER.\nUP TO FOUR CARDS CAN BE SELECTED.", Explaining);
    // The player lays down four cards as sevens, which is what lets TeachCall say that the
    // opponent's claim cannot be true.
    co_await _prompts.TeachAnnouncer(GetFirstXPlayerCardViews(4), Rank::Seven, TutorialPrompts::AnnouncerOptions());
}

Routine GameTutorialController::TeachCall() {
    TutorialQuenbyView& host = _overlay.Host;
    host.Hide();
    co_await WaitSeconds(2);
    // The card that the player is about to call. The pauses around it give the last move and this
    // one time to be seen.
    _referee.OpponentThrowCard(1);
    co_await WaitSeconds(2);

    _overlay.Dimmer.Dim();
    const std::string text =
        "THERE ARE ONLY\nFOUR 7" + host.SmallText("s") + " IN THE DECK,\nSO WE KNOW YOUR\nOPPONENT IS SKERROWING.";
    co_await _overlay.Say(HostY, host.ResizeText(text, 0.83f), Thoughtful);

    _overlay.Dimmer.Dim(PileViews(), _table.Balloon, _table.PileLabel);
    _overlay.Hand.ShowPinch(_table.Board.PileSlot().Position());
    // Noted before the call is made possible, so that even an immediate tap is seen as a higher
    // number by the wait below.
    const int turnId = _tutorialData.TurnId;
    // The outcome is settled before the player acts: the call is right, the disclosed card is the
    // four, and the player wins.
    _referee.PrepareCall({.IsClaimCorrect = true, .DisclosedCards = {FourOfClubs}, .Winner = _player});
    co_await WaitUntil([&] { return _tutorialData.TurnId > turnId; });

    host.Hide();
    _overlay.Hand.Hide();
    _overlay.Dimmer.UnDim();
    co_await WaitSeconds(2);
}

Routine GameTutorialController::TeachBluff() {
    co_await _overlay.Say(HostY, "NOW SELECT\nTWO CARDS.", Explaining);
    // The two cards at the front of the hand are now those after the four sevens, and three is the
    // one rank given for them. The list is a local of the routine, so it lives until the prompt is
    // done.
    const std::vector<Rank> bluff{Rank::Three};
    co_await _prompts.AskForCardsAndRank(GetFirstXPlayerCardViews(2), bluff);

    co_await _overlay.Say(HostY, "YOUR OPPONENT THINKS YOU PLAYED 3'" + _overlay.Host.SmallText("s") + ".", Happy);
    co_await _overlay.Message.TapToContinue(TapPromptY);
}

Routine GameTutorialController::ShowMeterReward() {
    _table.Meter.Object().SetActive(true);
    _table.Tooltip.Hide();
    _overlay.Host.Hide();
    // The opponent lets the bluff pass by playing on, and that earns the reward shown next.
    _referee.OpponentThrowCard(1);

    _overlay.Dimmer.Dim(_table.Balloon, _table.Meter);
    // As in Tutorial, the meter gets its new content before the signal that announces the reward.
    _meterData.Fill(0, 5, {RewardEntryType::Attack, 1});
    _signalBus.Fire(WonSkerrowMeterRewardSignal{.Reward = {RewardEntryType::Coin, 15000}, .MaxAmount = 2});
    // Clears the view for the meter; the claim comes back further down, once the reward has been
    // shown.
    _table.Balloon.Hide(0.25f);
    co_await WaitSeconds(0.75f);

    _overlay.Dimmer.Dim(_table.Meter);
    co_await WaitSeconds(1.25f);

    // Rebuilds the balloon hidden above from the current rank, so that the opponent's one card is
    // announced again before the host explains.
    _table.Balloon.ShowThrownCardInfo(false, 1, _tutorialData.CurrentCardRank);
    const std::string text = "YOU'LL GET REWARDS\nIF YOUR OPPONENT\nDOESN'T CALL\nYOUR SKERROW.";
    co_await _overlay.Say(HostY, _overlay.Host.ResizeText(text, 0.9f), Explaining);
    co_await _overlay.Message.TapToContinue(TapPromptY);
    _overlay.Host.Hide();
}

Routine GameTutorialController::TeachPass() {
    // No rank is passed this time, unlike in the bluff: the player just adds three cards.
    co_await _prompts.AskForCards(GetFirstXPlayerCardViews(3), TutorialPrompts::CardOptions());
    co_await WaitSeconds(2);

    _referee.OpponentThrowCard(1);
    _overlay.Dimmer.Dim();
    co_await _overlay.Say(HostY, "THIS MIGHT NOT\nBE A SKERROW.\nDON'T RISK IT.\nTAP TO PASS.", Thoughtful);
    co_await WaitSeconds(0.75f);

    _overlay.Dimmer.Dim(DeckViews(), PileViews(), _table.PileLabel);
    _overlay.Hand.ShowPinch(_table.Board.DeckSlot().Position());
    // Cleared right before the wait, so that an attempt made earlier in the script does not end
    // it.
    _referee.PassAttempted = false;
    co_await WaitUntil([this] { return _referee.PassAttempted; });
}

Routine GameTutorialController::PlayPass() {
    // Shown by hand and ahead of FinishPass, so that the player reads about the pass before the
    // cards move.
    _table.Balloon.ShowPassInfo(true, false);
    _overlay.Hand.Hide();
    _overlay.Host.Hide();
    // Brings the hand to the two cards that Finish needs. It comes before the dimming, so that the
    // fan's views passed there are taken after the draw.
    _referee.DrawAce();
    _overlay.Dimmer.Dim(DeckViews(), PileViews(), _table.PileLabel, _table.Balloon, _table.Fan.CardViews());
    co_await WaitSeconds(1);

    // In slow motion, and under the balloon that is already up.
    _wastePace.SetSpeedScale(0.5f);
    // Disabled just around FinishPass, so that what the call sets off at once cannot replace the
    // balloon's text. Anything that came later would find the balloon enabled again.
    _table.Balloon.Disabled = true;
    _referee.FinishPass();
    _table.Balloon.Disabled = false;
    // The normal speed returns after this wait, since an earlier reset would speed up the pass
    // halfway through.
    co_await WaitSeconds(_wastePace.ParticlePlayDelay());
    _wastePace.SetSpeedScale(1);

    _overlay.Dimmer.Dim(DeckViews(), _table.Pass, _table.Balloon, _table.Fan.CardViews());
    co_await WaitSeconds(1);
    _overlay.Dimmer.UnDim();
}

Routine GameTutorialController::Finish() {
    // The rank is given here, unlike in the earlier throws, so that the claim matches the aces
    // with which the player finishes.
    _referee.OpponentThrowCard(1, Rank::Ace);
    co_await WaitSeconds(2);
    co_await _overlay.Say(HostY, "PLAY THE SAME NUMBER TO FINISH.", Explaining);

    // Lifted for this one prompt, in which the player lays down the whole hand, and put back right
    // after it.
    _table.Fan.BypassLastTurnSelectionLimitation = true;
    // Started after the opponent's throw and the pause, as it needs a card in the balloon to work
    // on.
    const Engine::TweenHandle pulse = StartPulse(_table.Balloon);
    constexpr TutorialPrompts::CardOptions ShowClaim{.ExcludeBalloon = true};
    co_await _prompts.AskForCards(GetFirstXPlayerCardViews(2), ShowClaim);
    // The prompt has been obeyed, and would otherwise stand over the game's end until she speaks again.
    _overlay.Host.Hide();
    // The kill callback sets the card's scale back to one, wherever in its swing the pulse is
    // stopped.
    pulse.Kill();
    _table.Fan.BypassLastTurnSelectionLimitation = false;

    // The script itself declares the game over, as a win by an emptied hand.
    _signalBus.Fire(GameOverSignal{GameOverReason::PlayerCardsDepleted, GameResult::Win});
    co_await WaitSeconds(2);

    _overlay.Host.Show(HostY, "NOW YOU'RE\nA SKERROW MASTER!", Happy);
    co_await _overlay.Message.TapToContinue(TapPromptY);
    _overlay.Host.Hide();
}

CardViewList GameTutorialController::GetFirstXPlayerCardViews(int x) const {
    const auto first = _player.Cards.begin();
    // The lower of the two numbers keeps the range inside the hand: asking for four with three
    // cards left gives three. Cards already played are gone from the hand, so the same call yields
    // the next ones each time.
    return _table.Cards.GetCardViews(CardList(first, first + std::min(x, _player.Cards.Count())));
}

CardViewList GameTutorialController::DeckViews() const {
    // Looked up anew at each call, since the deck changes between the lessons; a list kept from
    // earlier would miss those changes.
    return _table.Cards.GetCardViews(_board.Deck.Items());
}

CardViewList GameTutorialController::PileViews() const {
    return _table.Cards.GetCardViews(_board.Pile.Items());
}

}  // namespace Skerrow::Game::Controllers::Tutorial

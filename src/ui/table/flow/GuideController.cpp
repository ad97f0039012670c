/*
 * Sits between a player's move request and its execution. Each request either brings up one hint
 * and is held back, or goes on unchanged as PlayerMoveRequestFilteredSignal. ShowHintFor makes
 * that choice from the pile, the current rank and the player's hand, and its branches show a
 * tooltip, highlight cards or play the hand animation. The board, game and player view are only
 * read here.
 */
#include "ui/table/flow/GuideController.h"

#include "engine/di/SignalBus.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Controllers {

namespace {
constexpr float HintDuration = 100;
constexpr float DetectionFontSize = 45;
}  // namespace

GuideController::GuideController(const SkerrowBoard& board, Engine::SignalBus& signalBus, const ISkerrowGame& game,
                                 TooltipBehaviour& tooltip, const BoardView& boardView, TutorialHandView& handView,
                                 const MyPlayerView& playerView, const MyUserData& userData)
    : _board(board),
      _signalBus(signalBus),
      _game(game),
      _tooltip(tooltip),
      _boardView(boardView),
      _handView(handView),
      _playerView(playerView),
      _userData(userData) {}

void GuideController::OnPlayerMoveRequest(const PlayerMoveRequestSignal& signal) {
    // Clears the last hint first, even when the new request brings none.
    _tooltip.Hide();
    // A held request is not kept for later; the player has to make a move again.
    if (!ShowHintFor(*signal.MoveRequest)) _signalBus.Fire(PlayerMoveRequestFilteredSignal{signal.MoveRequest});
}

void GuideController::StopHandAnimation() {
    _handView.Hide();
}

// True means that a hint was shown and the request must not go on. The order decides which hint
// wins: a pass on an empty pile gets the first one, whatever the later tests would say. A put-down
// can be held back only by the second.
bool GuideController::ShowHintFor(const IMoveRequest& request) {
    const bool isPass = request.As<PassMoveRequest>();
    const bool isPutDown = request.As<PutDownCardsMoveRequest>();
    if (isPass && _board.Pile.IsEmpty()) {
        ShowEmptyPileInfo();
    } else if ((isPass || isPutDown) && CanShowSkerrowDetectionInfo()) {
        ShowSkerrowDetectionInfo();
    } else if (isPass && CanNotMakePassMove()) {
        // The signal and the animation both go by the current rank, so they point at the same
        // cards.
        _signalBus.Fire(HighlightCardSignal{_game.CurrentCardRank()});
        PlayHandAnimation();
    } else {
        return false;
    }
    return true;
}

void GuideController::ShowEmptyPileInfo() {
    _tooltip.Show(this, {.Text = "THROW CARDS NOW AND\nBE THE FIRST PLAYER\nTO RUN OUT OF CARDS",
                         .Position = _boardView.DeckSlot().Position(),
                         .OverrideDuration = HintDuration,
                         .CanCloseClickAnywhere = true});
    // Highlights all the cards, where the hint for a needless pass picks out one rank.
    _signalBus.Fire<HighlightAllCardSignal>();
}

void GuideController::ShowSkerrowDetectionInfo() {
    const Engine::Vector3 extents = _boardView.GetPileCardExtents();
    // The anchor lies one X extent below the pile slot, and the offset takes the card's X and Y
    // extents, so the tooltip's place follows the size of the pile's card.
    _tooltip.Show(this, {.Text = "EACH NUMBER HAS FOUR CARDS!\nTAP TO OPEN",
                         .Position = _boardView.PileSlot().Position() - Engine::Vector3::Up * extents.X,
                         .Offset = extents.Xy(),
                         .VerticalFlip = true,
                         .OverrideDuration = HintDuration,
                         .OverrideFontSize = DetectionFontSize});
}

void GuideController::PlayHandAnimation() {
    _handView.ShowCards(GetHighlightedCards());
}

bool GuideController::IsNewPlayer() const {
    // The limit is included: if GuidedGames were 3, a player with 3 games would still count as
    // new, and one with 4 would not.
    return _userData.GamesPlayed.Value() <= GuidedGames;
}

bool GuideController::IsAbsoluteSkerrow() const {
    // A rank has one card for each suit. With four suits, 2 cards just played and 3 of the current
    // rank in the hand make 5, so the played ones cannot all be of that rank. A sum of exactly 4
    // proves nothing, hence the strict comparison.
    return _board.LastPlayedCards.size() + GetHighlightedCards().size() > GameRules::IncludedSuits.size();
}

CardViewList GuideController::GetHighlightedCards() const {
    // Filters a list of its own, so the player view keeps all its cards. The result is empty when
    // the hand has none of the current rank.
    CardViewList views = _playerView.CardViews();
    std::erase_if(views, [this](const CardView* view) { return view->Card()->Rank != _game.CurrentCardRank(); });
    return views;
}

}  // namespace Skerrow::Game::Controllers

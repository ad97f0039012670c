#pragma once

#include "game/model/signals/GameSignals.h"
#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Controllers {

/// Passes the player's moves on to the server, but answers a hopeless one with a hint instead.
class GuideController {
public:
    GuideController(const SkerrowBoard& board, Engine::SignalBus& signalBus, const ISkerrowGame& game,
                    TooltipBehaviour& tooltip, const BoardView& boardView, TutorialHandView& handView,
                    const MyPlayerView& playerView, const MyUserData& userData);

    void OnPlayerMoveRequest(const PlayerMoveRequestSignal& signal);
    void StopHandAnimation();

private:
    /// False when the request is fine as it is.
    bool ShowHintFor(const IMoveRequest& request);
    void ShowEmptyPileInfo();
    void ShowSkerrowDetectionInfo();
    void PlayHandAnimation();

    bool IsNewPlayer() const;
    /// The last throw and the player's hand together would hold the claimed rank more often than the deck does.
    bool IsAbsoluteSkerrow() const;
    bool CanShowSkerrowDetectionInfo() const { return IsNewPlayer() && IsAbsoluteSkerrow(); }
    bool CanNotMakePassMove() const { return IsNewPlayer() && !GetHighlightedCards().empty(); }
    /// The player's cards of the claimed rank.
    CardViewList GetHighlightedCards() const;

    const SkerrowBoard& _board;
    Engine::SignalBus& _signalBus;
    const ISkerrowGame& _game;
    TooltipBehaviour& _tooltip;
    const BoardView& _boardView;
    TutorialHandView& _handView;
    const MyPlayerView& _playerView;
    const MyUserData& _userData;
};

}  // namespace Skerrow::Game::Controllers

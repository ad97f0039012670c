#pragma once

#include "base/Owner.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/GameSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Boards {

/// Paces the big moments of a game: the deal, the reveal of a called throw, and the end.
class GameView : private Base::Owner {
public:
    GameView(ISkerrowGame& game, SkerrowBoard& board, BoardView& boardView, Engine::SignalBus& signalBus)
        : _game(game), _board(board), _boardView(boardView), _signalBus(signalBus) {}

    void OnInitialCardDraw(const GameInitialCardsDrawSignal& signal);
    void OnSkerrowGameMove(const GameMoveSignal<SkerrowMove>& signal);
    void OnPassGameMove(const GameMoveSignal<PassMove>& signal);
    void OnThrowCardGameMove(const GameMoveSignal<ThrowCardMove>& signal);
    void OnGameOver();

    void OnReconnect() { _tween.Kill(); }
    void Dispose() { _tween.Kill(); }

private:
    void Deal(const CardPtr& card, IPlayer& player);
    /// Brings the deal or the reveal to its end, since a move can be applied only after those before it.
    void CatchUp() { _tween.Complete(Engine::InnerCallbacks::Run); }

    ISkerrowGame& _game;
    SkerrowBoard& _board;
    BoardView& _boardView;
    Engine::SignalBus& _signalBus;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Boards

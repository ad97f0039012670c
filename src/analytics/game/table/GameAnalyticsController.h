/*
 * Declares the interface that receives moves, the start and the end of a game. The three move
 * handlers take the same signal template, each with its own kind of move.
 */
#pragma once

#include "game/model/flow/Moves.h"
#include "game/model/signals/GameSignals.h"

namespace Skerrow::Game::Controllers::Analytics::Game {

/// Reports the course of an online game.
class GameAnalyticsController {
public:
    virtual ~GameAnalyticsController() = default;

    virtual void OnPassMove(const GameMoveSignal<PassMove>& signal) = 0;
    virtual void OnSkerrowMove(const GameMoveSignal<SkerrowMove>& signal) = 0;
    virtual void OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal) = 0;
    virtual void OnGameStarted(const GameStartedSignal& signal) = 0;
    virtual void OnGameOver(const GameOverSignal& signal) = 0;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Game

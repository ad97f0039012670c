/*
 * Plugs the server's turn data into the shared game flow.
 */
#pragma once

#include "game/model/flow/SkerrowGameBase.h"

namespace Skerrow::Game::Models {

/// A game whose turns the server dictates.
class OnlineGame : public SkerrowGameBase {
public:
    OnlineGame(SkerrowBoard& board, TurnData& turnData, OpponentData& opponentData);

    int TurnId() const override;
    Rank CurrentCardRank() const override;

private:
    int CurrentPlayerId() const override;
    void CheckGameOver() override;

    // Nothing is cached: each query reads the current values, so both objects must outlive the
    // game.
    const TurnData& _turnData;
    const OpponentData& _opponentData;
};

}  // namespace Skerrow::Game::Models

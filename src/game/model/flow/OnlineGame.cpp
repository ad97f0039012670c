/*
 * Answers the base class's questions about the turn from the server's turn data instead of
 * counting turns locally.
 */
#include "game/model/flow/OnlineGame.h"

#include <algorithm>

#include "game/model/players/IPlayer.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models {

OnlineGame::OnlineGame(SkerrowBoard& board, TurnData& turnData, OpponentData& opponentData)
    : SkerrowGameBase(board), _turnData(turnData), _opponentData(opponentData) {}

int OnlineGame::TurnId() const {
    return _turnData.TurnId;
}

Rank OnlineGame::CurrentCardRank() const {
    return _turnData.DeclaredRank;
}

int OnlineGame::CurrentPlayerId() const {
    // Any owner other than the opponent counts as the local player, index 0.
    return _turnData.TurnOwnerUserId == _opponentData.UserId ? 1 : 0;
}

void OnlineGame::CheckGameOver() {
    const auto hasNoCards = [](const IPlayer* player) { return player->CardAmount() == 0; };
    // Goes by the stock size in the turn data, not by the board's deck count.
    if (std::ranges::any_of(Players(), hasNoCards) || _turnData.StockPileSize <= 0) EndGame();
}

}  // namespace Skerrow::Game::Models

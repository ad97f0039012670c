/*
 * Turns the server's move messages into moves for the game. A handler captures what it needs of
 * the old turn, has FillNetworkData overwrite the shared turn data with the next one, and then
 * passes the move to EndTurn, so the game ends the turn with the new data already in place. If no
 * player is current, the message changes nothing.
 */
#include "messaging/handlers/game/MoveHandlers.h"

#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/UserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/GameResponseUtility.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game {

using GameResponseUtility::FillNetworkData;

void ThrowCardHandler::HandleValue(const Wire::ThrowCardResponse& response) {
    const Wire::TurnInfo* turn = response.new_turn_info();
    IPlayer* mover = _game.CurrentPlayer();
    // A message without turn info is dropped as well, since the thrown amount and the rank are
    // read from there.
    if (!turn || !mover) return;

    const ThrowCardMove move{.MoveId = _turnData.TurnId,
                             .Player = *mover,
                             .CardAmount = turn->thrown_card_len(),
                             .CardRank = static_cast<Rank>(turn->declared_rank())};
    Log("ThrowCardResponse - CardAmount:{0} Rank:{1}", move.CardAmount, move.CardRank);
    FillNetworkData(_turnData, turn, Log);
    _game.EndTurn(move);
}

void PassHandler::HandleValue(const Wire::PassResponse& response) {
    IPlayer* mover = _game.CurrentPlayer();
    if (!mover) return;

    // Only the one who drew may see the card, so the opponent's keeps its face-down stand-in whatever comes.
    const bool isOwnDraw = mover == _game.Players().front();
    // The pile size is read before the fill: with 6 cards on the pile, ClearedPileAmount is 6
    // whatever size the new turn info brings.
    const PassMove move{.MoveId = _turnData.TurnId,
                        .Player = *mover,
                        .DrawnCard = isOwnDraw ? response.given_card() : 0,
                        .ClearedPileAmount = _turnData.DiscardPileSize,
                        .IsTimeout = response.auto_pass()};
    Log("PassResponse - AutoPass:{0} DrawnCard:{1}", move.IsTimeout, move.DrawnCard);
    FillNetworkData(_turnData, response.new_turn_info(), Log);
    _game.EndTurn(move);
}

ClaimSkerrowHandler::ClaimSkerrowHandler(ISkerrowGame& game, TurnData& turnData, OpponentData& opponentData,
                                         MyPlayer& myPlayer, Opponent& opponent)
    : AbstractResponseHandler(game, turnData), _opponentData(opponentData), _myPlayer(myPlayer), _opponent(opponent) {}

void ClaimSkerrowHandler::HandleValue(const Wire::ClaimSkerrowResponse& response) {
    IPlayer* caller = _game.CurrentPlayer();
    if (!caller) return;

    // A full copy, because the id, the owner and the pile size of the called turn are still needed
    // after the next line replaces them.
    const TurnData calledTurn = _turnData;
    FillNetworkData(_turnData, response.new_turn_info(), Log);

    // The server gives the next turn to the winner of the call.
    const std::int64_t winnerId = _turnData.TurnOwnerUserId;
    IPlayer& winner = winnerId == _opponentData.UserId ? static_cast<IPlayer&>(_opponent) : _myPlayer;
    // The claim counts as correct when the owner of the called turn also gets the next one. If
    // user 7 owned the called turn, a next turn for user 7 gives true and one for user 9 gives
    // false.
    _game.EndTurn(SkerrowMove{.MoveId = calledTurn.TurnId,
                              .Player = *caller,
                              .Cards = Wire::ReadList(response.cards_given_to_claim_loser()),
                              .DisclosedCards = Wire::ReadList(response.disclosed_cards()),
                              .Winner = winner,
                              .IsClaimCorrect = winnerId == calledTurn.TurnOwnerUserId,
                              .TotalPileAmountBeforeCall = calledTurn.DiscardPileSize});
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game

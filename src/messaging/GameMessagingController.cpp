/*
 * Turns signals for a move, an emoji or a forced end of the game into requests and passes them to
 * the base class's Send. A move is sorted by its run-time type: putting cards down goes through
 * SendPutDown, which also asks the game for its state and rank, while the other moves need only
 * their id.
 */
#include "messaging/GameMessagingController.h"

#include "game/model/cards/SkerrowCard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/protocol/messages/RequestHelper.h"
#include "messaging/DispatchTables.h"

namespace Skerrow::Game::Controllers::Network::Socket {

using namespace RequestHelper;

GameMessagingController::GameMessagingController(SkerrowTransportClient& transportClient,
                                                 SkerrowMessageProxy& messageProxy, const GameDispatchTable& table,
                                                 ISkerrowGame& game)
    : MessagingController(transportClient, messageProxy, table), _game(game) {}

void GameMessagingController::OnPlayerMoveRequest(const PlayerMoveRequestFilteredSignal& signal) {
    const IMoveRequest& request = *signal.MoveRequest;
    if (const auto* putDown = request.As<PutDownCardsMoveRequest>()) {
        SendPutDown(*putDown);
    } else if (request.As<SkerrowMoveRequest>()) {
        Send(CreateClaimSkerrowRequest(request.MoveId));
    } else {
        // Any move that is neither of the kinds tested above goes out as a pass, so a new kind
        // needs its own branch before this one.
        Send(CreatePassRequest(request.MoveId));
    }
}

void GameMessagingController::OnEmojiRequest(const EmojiRequestSignal& signal) {
    Send(CreateEmojiRequest(signal.EmojiId));
}

void GameMessagingController::OnForceEndGame() {
    Send(CreateForceEndGameRequest());
}

void GameMessagingController::SendPutDown(const PutDownCardsMoveRequest& request) {
    Rank declaredRank = _game.CurrentCardRank();
    if (_game.State() == GameState::RoundStart) {
        const auto* opening = request.As<StartRoundMoveRequest>();
        // At the start of a round the rank comes from the move, not from the game. A put-down that
        // is no opening names none, so it is dropped without a request.
        if (!opening) return;
        declaredRank = opening->CardRank;
    }
    std::vector<int> cards;
    for (const CardPtr& card : request.Cards) cards.push_back(NetworkUtils::ToNetworkValue(*card));
    Send(CreateThrowCardRequest(cards, static_cast<int>(declaredRank), request.MoveId));
}

}  // namespace Skerrow::Game::Controllers::Network::Socket

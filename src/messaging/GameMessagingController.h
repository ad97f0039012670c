#pragma once

#include "game/model/flow/MoveRequests.h"
#include "game/model/signals/GameSignals.h"
#include "messaging/MessagingController.h"

namespace Skerrow::Game::Controllers::Network::Socket {

struct GameDispatchTable;

/// Carries the moves and messages of one card game; it lives with the game scene.
class GameMessagingController : public MessagingController {
public:
    GameMessagingController(SkerrowTransportClient& transportClient, SkerrowMessageProxy& messageProxy,
                            const GameDispatchTable& table, ISkerrowGame& game);

    void OnPlayerMoveRequest(const PlayerMoveRequestFilteredSignal& signal);
    void OnEmojiRequest(const EmojiRequestSignal& signal);
    void OnForceEndGame();

private:
    void SendPutDown(const PutDownCardsMoveRequest& request);

    ISkerrowGame& _game;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket

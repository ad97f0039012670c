#pragma once

#include <cstdint>
#include <vector>

#include "base/Owner.h"
#include "game/model/Forward.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/protocol/Forward.h"
#include "game/protocol/messages/Response.h"

namespace Skerrow::Game::Controllers::Network::Socket {

/// Passes the server's messages on, but holds them during a scene change so that they reach the new scene.
class SkerrowMessageProxy : Base::Owner {
public:
    SkerrowMessageProxy(SkerrowTransportClient& transportClient, SceneData& sceneData);

    Base::Event<const Response&> MessageReceived;

    bool Paused() const { return _paused; }
    /// Ending the pause replays what was held.
    void SetPaused(bool paused);

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnMessageReceived(const Response& response);
    /// What was held belongs to a connection that has gone.
    void DropHeld();

    std::vector<Response> _queuedResponses;
    bool _paused = false;
    /// Counts the connections that have ended, so that a replay can tell that its own has gone.
    std::uint64_t _endedConnections = 0;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket

#include "messaging/SkerrowMessageProxy.h"

#include <utility>

#include "engine/host/Console.h"
#include "game/model/app/SceneData.h"
#include "game/protocol/client/SkerrowTransportClient.h"

namespace Skerrow::Game::Controllers::Network::Socket {

SkerrowMessageProxy::SkerrowMessageProxy(SkerrowTransportClient& transportClient, SceneData& sceneData) {
    Follow(transportClient.MessageReceived, [this](const Response& response) { OnMessageReceived(response); });
    // What a closed socket said is stale, even if the connection never came to count as established.
    Follow(transportClient.Disconnected, [this](auto&) { DropHeld(); });
    Follow(sceneData.OnSceneChangeInitiated, [this] { SetPaused(true); });
    Follow(sceneData.OnSceneChangeCompleted, [this] { SetPaused(false); });
}

void SkerrowMessageProxy::SetPaused(bool paused) {
    const bool wasPaused = std::exchange(_paused, paused);
    if (paused || !wasPaused) return;
    // The queue is taken out first: a handler may begin another scene change, or drop the connection. Once the
    // connection has gone, the rest of what it said is stale.
    const std::uint64_t connection = _endedConnections;
    for (const Response& response : std::exchange(_queuedResponses, {})) {
        if (_endedConnections != connection) break;
        Engine::LogFaults([&] { MessageReceived.Raise(response); });
    }
}

void SkerrowMessageProxy::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) DropHeld();
}

void SkerrowMessageProxy::DropHeld() {
    _queuedResponses.clear();
    ++_endedConnections;
}

void SkerrowMessageProxy::OnMessageReceived(const Response& response) {
    if (_paused) {
        _queuedResponses.push_back(response);
    } else {
        MessageReceived.Raise(response);
    }
}

}  // namespace Skerrow::Game::Controllers::Network::Socket

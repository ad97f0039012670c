#pragma once

#include <string>

#include "base/Owner.h"
#include "game/model/Forward.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/protocol/Forward.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers::Network::Socket {

class MenuMessagingController;

/// Opens and closes the socket, has the player authenticated on it, and turns its events into the application's.
class SocketConnectionController : Base::Owner {
public:
    SocketConnectionController(SkerrowTransportClient& transportClient,
                               MenuMessagingController& menuMessagingController, GameServerData& gameServerData,
                               ConnectionData& connectionData, CredentialData& credentialData,
                               Engine::SignalBus& signalBus);

    void Connect(const AuthenticateRequestSignal& signal);
    void Disconnect();

private:
    AvailableServers ListServers() const;
    void OnConnected();
    void OnDisconnected();
    void OnConnectionFailed();
    void OnLagging(bool isLagging);

    SkerrowTransportClient& _transportClient;
    MenuMessagingController& _menuMessagingController;
    GameServerData& _gameServerData;
    ConnectionData& _connectionData;
    CredentialData& _credentialData;
    Engine::SignalBus& _signalBus;
    std::string _playerName;
    /// The request has gone out on a socket that we have not asked to close.
    bool _authenticationSent = false;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket

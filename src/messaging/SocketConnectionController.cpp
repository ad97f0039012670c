/*
 * Drives a connection from the login signal to an authenticated socket. Connect stores the
 * player's name and the server list and opens the socket; the Connected event then leads to
 * OnConnected, which has MenuMessagingController send the authentication. Failures and lag reach
 * the application as signals on the bus. The flag _authenticationSent links the steps: it tells
 * OnDisconnected whether a lost socket still owed an answer.
 */
#include "messaging/SocketConnectionController.h"

#include <algorithm>
#include <utility>

#include "engine/di/SignalBus.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/GameServerData.h"
#include "game/model/signals/FirstAttemptConnectionFailed.h"
#include "game/model/user/CredentialData.h"
#include "game/protocol/client/SkerrowTransportClient.h"
#include "game/protocol/transport/AvailableServers.h"
#include "messaging/MenuMessagingController.h"

namespace Skerrow::Game::Controllers::Network::Socket {

SocketConnectionController::SocketConnectionController(SkerrowTransportClient& transportClient,
                                                       MenuMessagingController& menuMessagingController,
                                                       GameServerData& gameServerData, ConnectionData& connectionData,
                                                       CredentialData& credentialData, Engine::SignalBus& signalBus)
    : _transportClient(transportClient),
      _menuMessagingController(menuMessagingController),
      _gameServerData(gameServerData),
      _connectionData(connectionData),
      _credentialData(credentialData),
      _signalBus(signalBus) {
    Follow(transportClient.Connected, [this] { OnConnected(); });
    Follow(transportClient.Disconnected, [this] { OnDisconnected(); });
    Follow(transportClient.ConnectionFailed, [this] { OnConnectionFailed(); });
    Follow(transportClient.Lagging, [this](bool isLagging) { OnLagging(isLagging); });
    Follow(transportClient.AttemptConnectionFailed,
           [this](const auto& attempt) { _signalBus.Fire(FirstAttemptConnectionFailed{attempt.Task}); });
}

void SocketConnectionController::Connect(const AuthenticateRequestSignal& signal) {
    // Kept because the name is needed only later, when OnConnected runs.
    _playerName = signal.Name;
    const AvailableServers servers = ListServers();
    // The list is replaced even when a connection exists, and must be set before Connect is called
    // below. An existing connection is otherwise left alone: no second authentication is sent.
    _transportClient.SetAvailableServers(servers);
    if (_transportClient.IsConnected()) return;

    Logging::Logger::Info("Connecting to socket!");
    if (servers.HasData()) {
        _transportClient.Connect();
    } else {
        // Without servers no attempt is made, so no event would report the failure. Calling the
        // handler directly still gives the application its error signal.
        OnConnectionFailed();
    }
}

void SocketConnectionController::Disconnect() {
    // Cleared before the socket closes, so that OnDisconnected does not report a wanted disconnect
    // as a failure.
    _authenticationSent = false;
    _transportClient.Disconnect();
}

AvailableServers SocketConnectionController::ListServers() const {
    AvailableServers servers;
    // A host set as override replaces the whole list instead of joining it.
    if (const std::string& host = _gameServerData.OverrideHost.Value(); !host.empty()) {
        servers.Add(host, _gameServerData.OverridePort.Value());
        return servers;
    }
    // Hosts and ports are paired by index, and whatever has no partner is left out: three hosts
    // with two ports give two servers.
    const std::size_t count = std::min(_gameServerData.HostList.size(), _gameServerData.PortList.size());
    for (std::size_t i = 0; i < count; ++i) servers.Add(_gameServerData.HostList[i], _gameServerData.PortList[i]);
    return servers;
}

void SocketConnectionController::OnConnected() {
    Logging::Logger::Info("TransportClientOnConnected!");
    // Raised before the request goes out, so that a loss during sending already counts as
    // unanswered. Without a token, Disconnect lowers it again.
    _authenticationSent = true;
    if (_menuMessagingController.Authenticate(_playerName)) return;

    // The token ran out after the web login. Only another login can get a new one.
    _credentialData.UserToken.Invalidate();
    Disconnect();
    // Fired last, so that a listener which starts a new login at once does not have it closed by
    // the Disconnect above.
    _signalBus.Fire(ConnectionErrorSignal{.Error = ConnectionError::Other});
}

void SocketConnectionController::OnDisconnected() {
    Logging::Logger::Info("TransportClientOnDisconnected!");
    // Losing an established connection starts a new one by itself; losing it before the answer would start nothing.
    const bool unanswered =
        std::exchange(_authenticationSent, false) && _connectionData.State() != ConnectionState::Connected;
    // The old state has to be read before this line, or every loss would look unanswered. With the
    // flag up and the state Connected, no error is fired; with the flag up and any other state,
    // SocketConnectionFail follows.
    _connectionData.SetState(ConnectionState::NotConnected);
    if (unanswered) _signalBus.Fire(ConnectionErrorSignal{.Error = ConnectionError::SocketConnectionFail});
}

void SocketConnectionController::OnConnectionFailed() {
    Logging::Logger::Info("TransportClientOnConnectionFailed!");
    _signalBus.Fire(ConnectionErrorSignal{.Error = ConnectionError::SocketConnectionFail});
}

void SocketConnectionController::OnLagging(bool isLagging) {
    Logging::Logger::Info("TransportClientOnLagging!");
    _signalBus.Fire(ConnectionLaggingStateSignal{.IsLagging = isLagging});
}

}  // namespace Skerrow::Game::Controllers::Network::Socket

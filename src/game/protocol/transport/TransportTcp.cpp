/*
 * Joins the TCP socket handler to the connection state machine. The handler walks the server list
 * and raises events, and the subscriptions here translate them into state changes, messages and
 * failed attempts. Closing is immediate: Disconnect goes straight to CleanUp, whether the
 * connection was open or still being made.
 */
#include "game/protocol/transport/TransportTcp.h"

#include "base/Format.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Network::Socket::Protocol {

namespace Logger = Logging::Logger;

TransportTcp::TransportTcp(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                           Korvane::Core::Net::TransportFactoryBase& transportFactory, int bufferSize)
    : TransportBase("TransportTcp"), _handler(threadDispatcher, transportFactory, bufferSize) {
    // Keeps the address current as the handler moves down the list, so later log lines name the
    // server actually in use.
    _owner.Follow(_handler.OnTryingToConnect, [this](const ServerUri& server) { ConnectionUri = server; });
    _owner.Follow(_handler.OnConnectAttempFailed, [this](const auto& event) { InvokeAttemptFailed(event); });
    _owner.Follow(_handler.OnConnected, [this] { OnConnected(); });
    _owner.Follow(_handler.OnMessage, [this](const Bytes& chunk) { InvokeMessageReceived(chunk); });
    // When the last server fails the state is still Connecting, so this takes the forced branch
    // and ends in Disconnected.
    _owner.Follow(_handler.OnDisconnected, [this] { Disconnect(); });
}

void TransportTcp::Disconnect() {
    if (IsDisposed()) return;
    if (State() == ConnectionState::Disconnected) {
        Logger::Info("Attempted to disconnect while already disconnected");
        return;
    }
    if (State() == ConnectionState::Connected && _handler.IsConnected()) {
        Logger::Debug(Base::Format("Gracefully disconnecting from {0}:{1}", LoggedHost(), ConnectionUri.Port));
    } else {
        Logger::Warn(Base::Format("Forcibly disconnecting from {0}:{1}", LoggedHost(), ConnectionUri.Port));
    }
    CleanUp();
}

void TransportTcp::OnConnected() {
    // Asked again so that Connected is not announced for a socket that has dropped since its
    // connect completed.
    if (_handler.IsConnected()) {
        FinishConnecting();
    } else {
        Logger::Info(Base::Format("Connection to {0}:{1}", LoggedHost(), ConnectionUri.Port));
        CleanUp();
    }
}

}  // namespace Skerrow::Network::Socket::Protocol

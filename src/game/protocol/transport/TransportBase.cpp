/*
 * Guards the state of a connection and leaves the socket work to virtual calls. Connect moves from
 * Disconnected to Connecting before it starts the socket; the variant later reports success
 * through FinishConnecting, which moves on to Connected. CleanUp closes the socket and returns to
 * Disconnected, which is the only state a new connect may start from. Every change is made in
 * SetState, which stores the new value before it tells the listeners.
 */
#include "game/protocol/transport/TransportBase.h"

#include <exception>
#include <utility>

#include "base/Clock.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/results/Preconditions.h"
#include "engine/host/Console.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Network::Socket::Protocol {

namespace Logger = Logging::Logger;
namespace Preconditions = Korvane::Core::ErrorHandling::Preconditions;

ConnectionState TransportBase::State() const {
    const bool isUsable =
        Preconditions::False(_isDisposed, R"(TransportBase object is disposed. {0}:"{1}")", "Property", "State");
    return isUsable ? _state : ConnectionState::Disconnected;
}

bool TransportBase::Connect(AvailableServers servers) {
    if (!CheckNotDisposed("Connect")) return false;
    if (!Preconditions::True(servers.HasData(), R"(Object:"{0}" in method:"{1}")", "Method", "Connect")) return false;
    if (!TransitionState(ConnectionState::Disconnected, ConnectionState::Connecting)) return false;

    _connectionStart = Base::Clock::UtcNow();
    try {
        SocketConnect(std::move(servers));
        return true;
    } catch (const std::exception&) {
        Logger::Error(Base::Format("Failed to connect {0}", Base::Describe(std::current_exception())));
        // The state is already Connecting here, so if it stayed that way the next Connect would be
        // refused.
        Disconnect();
        return false;
    }
}

void TransportBase::Send(const Bytes& bytes) {
    if (!CheckNotDisposed("Send")) return;
    // Both are asked because a socket can drop before its end has been brought to the main thread,
    // while the state still reads Connected.
    if (_state != ConnectionState::Connected || !IsSocketConnected()) {
        Logger::Warn("Attempting to send a message while disconnected.");
        return;
    }
    try {
        SocketSend(bytes);
    } catch (const std::exception&) {
        Logger::Error(Base::Format("Failed to begin send. Cause {0}", Base::Describe(std::current_exception())));
        Disconnect();
    }
}

void TransportBase::Dispose() {
    // The flag is set first, so a listener that calls Dispose again during the clean-up does
    // nothing, and State already answers Disconnected.
    if (!std::exchange(_isDisposed, true)) CleanUp();
}

bool TransportBase::TransitionState(ConnectionState expected, ConnectionState next) {
    Logger::Debug(Base::Format("Transition State from {0} to {1}", expected, next));
    // For example, a connect that completes after a clean-up expects Connecting but finds
    // Disconnected; it is refused, and FinishConnecting then closes the socket instead of
    // reporting a connection.
    if (_state != expected) {
        Logger::Debug(Base::Format("Attempted to transition from {0} to {1} with invalid existing state of {2}",
                                   expected, next, _state));
        return false;
    }
    if (_state == next) return false;
    SetState(next);
    return true;
}

void TransportBase::FinishConnecting() {
    if (TransitionState(ConnectionState::Connecting, ConnectionState::Connected)) {
        const double milliseconds = (Base::Clock::UtcNow() - _connectionStart).TotalMilliseconds();
        Logger::Debug(Base::Format("Connected to {0}:{1} in {2}ms", LoggedHost(), ConnectionUri.Port, milliseconds));
    } else {
        Logger::Debug("Aborting connection due to invalid state transition");
        CleanUp();
    }
}

std::string TransportBase::LoggedHost() const {
    return Base::EscapeControls(ConnectionUri.Host);
}

void TransportBase::CleanUp() {
    try {
        SocketDisconnect();
    } catch (const std::exception&) {
        Logger::Error(Base::Format("Error cleanup the socket. Cause : {0}", Base::Describe(std::current_exception())));
    }
    // Reached even when closing the socket threw. A second clean-up finds Disconnected and so
    // raises no further change.
    if (_state != ConnectionState::Disconnected) SetState(ConnectionState::Disconnected);
}

void TransportBase::InvokeMessageReceived(const Bytes& bytes) {
    Engine::LogFaults([&] { MessageReceived.Raise(bytes); });
}

void TransportBase::InvokeAttemptFailed(const TcpSocketAttemptFailedEvent& event) {
    Engine::LogFaults([&] { FirstAttemptConnectionFailed.Raise(event); });
}

bool TransportBase::CheckNotDisposed(std::string_view method) const {
    return Preconditions::False(_isDisposed, R"({0} object is disposed. {1}:"{2}")", _name, "Method", method);
}

void TransportBase::SetState(ConnectionState state) {
    _state = state;
    Engine::LogFaults([&] { StateChanged.Raise(state); });
}

}  // namespace Skerrow::Network::Socket::Protocol

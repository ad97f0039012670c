/*
 * Wraps one TCP transport and turns its events into calls of the derived client's handlers.
 * Requests go down through Connect, SendRequest and Disconnect, each of which first checks that
 * the client is not disposed; state changes, chunks and failed attempts come back up through the
 * subscriptions made in the constructor. Dispose cuts those subscriptions and then closes the
 * transport, after which the client cannot be used again.
 */
#include "game/protocol/transport/TransportClientBase.h"

#include <utility>

#include "base/Format.h"
#include "core/results/Preconditions.h"
#include "game/foundation/logging/Logger.h"
#include "game/protocol/transport/TransportTcp.h"

namespace Skerrow::Network::Socket::Protocol {

namespace {

namespace Logger = Logging::Logger;
namespace Preconditions = Korvane::Core::ErrorHandling::Preconditions;

constexpr std::string_view WrongStateText = R"(Transport's state was "{0}" but expected "{1}")";

}  // namespace

TransportClientBase::TransportClientBase(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                                         Korvane::Core::Net::TransportFactoryBase& transportFactory,
                                         const TransportSettings& settings)
    : _settings(settings),
      _transport(std::make_unique<TransportTcp>(threadDispatcher, transportFactory, settings.TransportBufferSize)) {
    _transportEvents.Follow(_transport->StateChanged, [this](ConnectionState state) { OnStateChanged(state); });
    _transportEvents.Follow(_transport->MessageReceived, [this](const Bytes& chunk) { OnMessageReceived(chunk); });
    _transportEvents.Follow(_transport->FirstAttemptConnectionFailed,
                            [this](const auto& event) { OnAttemptFailed(event); });
}

TransportClientBase::~TransportClientBase() {
    // The derived part is already destroyed at this point and its handlers are pure virtual here,
    // so the subscriptions have to be cut before the transport changes state for the last time.
    Dispose();
}

ConnectionState TransportClientBase::TransportState() const {
    // A disposed transport would report a failed check when asked for its state, so it is not
    // asked.
    return _isDisposed ? ConnectionState::Disconnected : _transport->State();
}

bool TransportClientBase::Connect() {
    constexpr ConnectionState Expected = ConnectionState::Disconnected;
    const ConnectionState state = TransportState();
    Logger::Info(Base::Format("TransportClientBase.Connect() : current state : {0}", state));
    if (!CheckNotDisposed("Connect")) return false;
    if (!Preconditions::True(state == Expected, WrongStateText, state, Expected)) return false;
    // The list is passed as a copy, not moved, so the member still holds the servers when the
    // client connects again.
    return _transport->Connect(_availableServers);
}

void TransportClientBase::Disconnect() {
    if (!CheckNotDisposed("Disconnect")) return;
    const ConnectionState state = TransportState();
    // Disconnecting is left out on purpose of the test, so a repeated call does not cut short a
    // closing that is under way.
    if (state == ConnectionState::Connecting || state == ConnectionState::Connected) _transport->Disconnect();
}

Korvane::Core::ErrorHandling::Result<TransportErrorEventArgs> TransportClientBase::SendRequest(const Bytes& frame) {
    using Result = Korvane::Core::ErrorHandling::Result<TransportErrorEventArgs>;
    if (!CheckNotDisposed("SendRequest")) {
        return Result::Error({ErrorCode::ClientDisposed, "EngineTransportClient has been disposed"},
                             "TransportClientBase is disposed");
    }
    if (!IsConnected()) {
        return Result::Error({ErrorCode::TransportStateIncorrect, "Invalid transport state"},
                             Base::Format(WrongStateText, TransportState(), ConnectionState::Connected));
    }
    // Send returns nothing. A fault while sending is logged by the transport, which then
    // disconnects, so it shows up as a state change and not in this result.
    _transport->Send(frame);
    return Result::Success();
}

void TransportClientBase::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    // Must come before the transport's Dispose, whose clean-up raises a change to Disconnected if
    // a connection was open or under way.
    _transportEvents.CutTies();
    _transport->Dispose();
}

void TransportClientBase::OnStateChanged(ConnectionState state) {
    Logger::Info(Base::Format("OnStateChanged - {0}", state));
    // Connecting and Disconnecting are only logged; the derived client is told of the two states
    // in which a connection stands or has ended.
    if (state == ConnectionState::Connected) OnStateChangedConnected();
    if (state == ConnectionState::Disconnected) OnStateChangedDisconnected();
}

bool TransportClientBase::CheckNotDisposed(std::string_view method) const {
    return Preconditions::False(_isDisposed, R"(EngineTransportClient object is disposed. {0}:"{1}")", "Method",
                                method);
}

}  // namespace Skerrow::Network::Socket::Protocol

#include "game/protocol/client/SkerrowTransportClient.h"

#include <utility>

#include "base/Format.h"
#include "engine/host/Console.h"
#include "game/foundation/logging/Logger.h"
#include "game/protocol/messages/RequestHelper.h"
#include "game/protocol/messages/Response.h"

namespace Skerrow::Network::Socket {

namespace Logger = Logging::Logger;

namespace {

/// After a garbled length, all that follows is taken for part of one frame, and keeps the connection looking alive.
constexpr Base::TimeSpan FrameTimeout = Base::TimeSpan::FromSeconds(60);

}  // namespace

SkerrowTransportClient::SkerrowTransportClient(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                                               Korvane::Core::Net::TransportFactoryBase& transportFactory,
                                               const Protocol::TransportSettings& settings,
                                               ApplicationEventHandler& applicationEventHandler)
    : TransportClientBase(threadDispatcher, transportFactory, settings) {
    _owner.Follow(applicationEventHandler.ApplicationQuit, [this] { Disconnect(); });
    _owner.Follow(_keepAlive.StateChange, [this](auto state) { OnConnectionStabilityChange(state); });
}

bool SkerrowTransportClient::Connect() {
    _keepAlive.Reset();
    // Set first, because a connect can fail before it returns. A refused one must leave no trace.
    const bool wasConnecting = std::exchange(_isConnecting, true);
    if (TransportClientBase::Connect()) return true;
    _isConnecting = wasConnecting;
    return false;
}

void SkerrowTransportClient::Tick() {
    if (IsConnected()) _keepAlive.Tick();
}

void SkerrowTransportClient::OnStateChangedConnected() {
    _isConnecting = false;
    _keepAlive.Reset();
    Connected.Raise();
    Logger::Info("*************** SkerrowTransportClient connected! ***************");
}

void SkerrowTransportClient::OnStateChangedDisconnected() {
    const bool wasConnecting = std::exchange(_isConnecting, false);
    _frames.Clear();
    Disconnected.Raise({DisconnectReason::ServerClose});
    Logger::Info("*************** SkerrowTransportClient disconnected! ***************");
    if (wasConnecting) ConnectionFailed.Raise();
}

void SkerrowTransportClient::OnMessageReceived(const Bytes& chunk) {
    const Base::TimeSpan now = Base::Clock::Steady();
    if (_frames.IsEmpty()) _frameStart = now;
    _frames.Append(chunk);
    if (!chunk.empty()) _keepAlive.Reset();

    // A receiver that disconnects empties the reader, which ends this loop.
    while (auto frame = _frames.TakeFrame()) {
        _frameStart = now;
        Deliver(std::move(*frame));
    }
    if (_frames.IsBroken()) {
        // Waiting for the rest would only pile up memory: drop the stream, and let the connection flow reconnect.
        Logger::Error("The server sent a frame length that no answer can have. Disconnecting.");
        Disconnect();
    } else if (now - _frameStart > FrameTimeout) {
        Logger::Error("The server sent a frame that does not end. Disconnecting.");
        Disconnect();
    }
}

void SkerrowTransportClient::OnAttemptFailed(const Protocol::TcpSocketAttemptFailedEvent& event) {
    AttemptConnectionFailed.Raise(event);
}

void SkerrowTransportClient::Deliver(Bytes frame) {
    const std::size_t size = frame.size();
    if (const auto response = Network::Response::Decode(std::move(frame))) {
        Engine::LogFaults([&] { MessageReceived.Raise(*response); });
    } else {
        Logger::Error(Base::Format("Dropped a malformed frame of {0} bytes.", size));
    }
}

void SkerrowTransportClient::OnConnectionStabilityChange(TransportConnectionStateData::State state) {
    using enum TransportConnectionStateData::State;
    switch (state) {
        case Stable:
            if (std::exchange(_isLagging, false)) Lagging.Raise(false);
            break;
        case AwaitingPing:
            // A ping that cannot be sent needs no handling: the silence goes on, and ends the connection.
            SendRequest(RequestHelper::CreatePingRequest()).DiscardErrors();
            break;
        case Slow:
            _isLagging = true;
            Lagging.Raise(true);
            break;
        case Disconnect: TransportClientBase::Disconnect(); break;
    }
}

}  // namespace Skerrow::Network::Socket

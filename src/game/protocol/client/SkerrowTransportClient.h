#pragma once

#include "game/foundation/ApplicationEventHandler.h"
#include "game/protocol/client/FrameReader.h"
#include "game/protocol/client/TransportConnectionStateData.h"
#include "game/protocol/transport/TransportClientBase.h"

namespace Skerrow::Network::Socket {

/// The client of the game server: it turns the byte stream into responses and keeps the connection alive.
class SkerrowTransportClient final : public Protocol::TransportClientBase {
public:
    SkerrowTransportClient(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                           Korvane::Core::Net::TransportFactoryBase& transportFactory,
                           const Protocol::TransportSettings& settings,
                           ApplicationEventHandler& applicationEventHandler);

    /// Only verified responses are raised, in the order of their arrival.
    Base::Event<const Network::Response&> MessageReceived;
    /// The connection has become slow (true) or is fine again (false).
    Base::Event<bool> Lagging;
    Base::Event<const Protocol::TcpSocketAttemptFailedEvent&> AttemptConnectionFailed;

    bool Connect() override;

    /// The server's silence does not count while any source pauses. `source` is only a name, usually `this`.
    void PauseStability(const void* source) { _keepAlive.Pause(source); }
    void UnpauseStability(const void* source) { _keepAlive.Unpause(source); }

    void Tick();

private:
    void OnStateChangedConnected() override;
    void OnStateChangedDisconnected() override;
    void OnMessageReceived(const Bytes& chunk) override;
    void OnAttemptFailed(const Protocol::TcpSocketAttemptFailedEvent& event) override;

    void Deliver(Bytes frame);
    void OnConnectionStabilityChange(TransportConnectionStateData::State state);

    TransportConnectionStateData _keepAlive;
    FrameReader _frames;
    /// On the steady clock, when the frame that is still arriving began.
    Base::TimeSpan _frameStart;
    bool _isConnecting = false;
    bool _isLagging = false;
    Base::Owner _owner;
};

}  // namespace Skerrow::Network::Socket

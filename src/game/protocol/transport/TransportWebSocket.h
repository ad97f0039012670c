#pragma once

#include <memory>

#include "base/Owner.h"
#include "game/protocol/transport/TransportBase.h"
#include "game/protocol/transport/TransportSettings.h"
#include "runtime/threading/ThreadDispatcherBase.h"
#include "runtime/websocket/WebSocketBase.h"

namespace Skerrow::Network::Socket::Protocol {

/// The connection state machine over a web socket; a connect tries only the next server of its list.
class TransportWebSocket final : public TransportBase {
public:
    TransportWebSocket(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                       Korvane::Core::WebSocket::WebSocketFactoryBase& socketFactory, WebSocketMode mode);

    /// An open socket stays Disconnecting until the peer has closed its side, or this is called again.
    void Disconnect() override;

private:
    void SocketConnect(AvailableServers servers) override;
    bool IsSocketConnected() const override;
    void SocketSend(const Bytes& bytes) override;
    void SocketDisconnect() override;

    template <class Payload, class Handler>
    void FollowOnMainThread(const Base::Event<const Payload&>& event, Handler handler);

    void OnMessage(const Korvane::Core::WebSocket::WebSocketMessageEvent& message);
    void OnSocketEnded();

    Korvane::Core::Util::ThreadDispatcherBase& _threadDispatcher;
    Korvane::Core::WebSocket::WebSocketFactoryBase& _socketFactory;
    const WebSocketMode _mode;
    std::unique_ptr<Korvane::Core::WebSocket::WebSocketBase> _socket;
    /// Kept, because a socket is usually given up inside one of its own events.
    std::unique_ptr<Korvane::Core::WebSocket::WebSocketBase> _closedSocket;
    Base::Owner _socketEvents;
};

}  // namespace Skerrow::Network::Socket::Protocol

/*
 * Runs the connection state machine over one web socket at a time. SocketConnect creates the
 * socket and subscribes to it, and each socket event is passed through the dispatcher to the main
 * thread before it touches the state. Closing takes two steps: Disconnect asks the peer to close,
 * and the socket's close event then leads to CleanUp.
 */
#include "game/protocol/transport/TransportWebSocket.h"

#include <functional>
#include <string>
#include <utility>

namespace Skerrow::Network::Socket::Protocol {

namespace WebSocket = Korvane::Core::WebSocket;

TransportWebSocket::TransportWebSocket(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                                       WebSocket::WebSocketFactoryBase& socketFactory, WebSocketMode mode)
    : TransportBase("TransportWebSocket"),
      _threadDispatcher(threadDispatcher),
      _socketFactory(socketFactory),
      _mode(mode) {}

void TransportWebSocket::Disconnect() {
    constexpr std::uint16_t NormalClosure = 1000;
    if (IsDisposed()) return;
    // A second call finds Disconnecting, fails this transition and so falls through to the forced
    // clean-up.
    if (IsSocketConnected() && TransitionState(ConnectionState::Connected, ConnectionState::Disconnecting)) {
        // A listener of the change may already have forced the end.
        if (IsSocketConnected()) _socket->Close(NormalClosure, "");
    } else {
        CleanUp();
    }
}

template <class Payload, class Handler>
void TransportWebSocket::FollowOnMainThread(const Base::Event<const Payload&>& event, Handler handler) {
    const auto resume = _socketEvents.Guard(std::move(handler));
    _socketEvents.Follow(event, [dispatcher = _threadDispatcher.Handle(), resume](const Payload& payload) {
        // The payload is copied into the queued call, since the event's reference need not outlive
        // the event.
        dispatcher.Invoke(std::bind_front(resume, payload));
    });
}

void TransportWebSocket::SocketConnect(AvailableServers servers) {
    // Connect has already refused an empty list, which is what makes taking the value possible.
    ConnectionUri = servers.Next().value();
    _socket = _socketFactory.New();
    FollowOnMainThread(_socket->OnOpen, [this](const auto&) { FinishConnecting(); });
    FollowOnMainThread(_socket->OnMessage, [this](const auto& message) { OnMessage(message); });
    FollowOnMainThread(_socket->OnClose, [this](const auto&) { OnSocketEnded(); });
    FollowOnMainThread(_socket->OnError, [this](const auto&) { OnSocketEnded(); });
    // Comes after the subscriptions, so that no event of the new socket can be missed.
    _socket->Connect(ConnectionUri.ToString(), {});
}

bool TransportWebSocket::IsSocketConnected() const {
    return _socket && _socket->ReadyState() == WebSocket::ReadyState::Open;
}

void TransportWebSocket::SocketSend(const Bytes& bytes) {
    if (_mode == WebSocketMode::String) {
        _socket->Send(std::string(bytes.begin(), bytes.end()));
    } else {
        _socket->Send(bytes);
    }
}

void TransportWebSocket::SocketDisconnect() {
    if (!_socket) return;
    // Cut first, so that whatever the socket raises while it is disposed no longer reaches this
    // object.
    _socketEvents.CutTies();
    _closedSocket = std::move(_socket);
    _closedSocket->Dispose();
}

void TransportWebSocket::OnMessage(const WebSocket::WebSocketMessageEvent& message) {
    const auto toBytes = [](const auto& data) { return Bytes(data.begin(), data.end()); };
    // The converter is given twice, once for each form the data can take; text and binary both
    // arrive as bytes.
    InvokeMessageReceived(message.Data.Match(toBytes, toBytes));
}

void TransportWebSocket::OnSocketEnded() {
    // Taken before the listeners run, because one of them may close this socket and connect anew;
    // the clean-up would then hit the new socket.
    const Base::Lifetime socket = _socketEvents.GetLifetime();
    if (State() == ConnectionState::Connecting) InvokeAttemptFailed({});
    if (socket.IsAlive()) CleanUp();
}

}  // namespace Skerrow::Network::Socket::Protocol

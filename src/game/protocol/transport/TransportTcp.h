/*
 * Declares the TCP variant, which answers the base class's socket calls by passing them to a
 * handler it owns. The handler's events come back through subscriptions and drive the state.
 */
#pragma once

#include "base/Owner.h"
#include "game/protocol/transport/TcpSocketHandler.h"
#include "game/protocol/transport/TransportBase.h"

namespace Skerrow::Network::Socket::Protocol {

/// The connection state machine over TCP; it never passes through Disconnecting.
class TransportTcp final : public TransportBase {
public:
    TransportTcp(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                 Korvane::Core::Net::TransportFactoryBase& transportFactory, int bufferSize);

    void Disconnect() override;

private:
    void SocketConnect(AvailableServers servers) override { _handler.Connect(std::move(servers)); }
    bool IsSocketConnected() const override { return _handler.IsConnected(); }
    void SocketSend(const Bytes& bytes) override { _handler.Send(bytes); }
    void SocketDisconnect() override { _handler.Disconnect(); }

    void OnConnected();

    TcpSocketHandler _handler;
    // Declared after the handler, and so destroyed before it, because it follows events that are
    // the handler's members.
    Base::Owner _owner;
};

}  // namespace Skerrow::Network::Socket::Protocol

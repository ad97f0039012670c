#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Event.h"
#include "game/protocol/transport/AvailableServers.h"
#include "game/protocol/transport/TransportEvents.h"

namespace Skerrow::Network::Socket::Protocol {

/// The state machine of one connection. It belongs to the main thread: a variant brings what happens on other
/// threads there before it touches the state, so nothing here needs a lock. A listener's fault is only logged.
class TransportBase {
public:
    virtual ~TransportBase() = default;

    Base::Event<ConnectionState> StateChanged;
    /// One chunk of the stream, which may end anywhere.
    Base::Event<const Bytes&> MessageReceived;
    /// Raised for every server that fails.
    Base::Event<const TcpSocketAttemptFailedEvent&> FirstAttemptConnectionFailed;

    ConnectionState State() const;

    /// False unless the transport is disconnected and there is a server to try.
    bool Connect(AvailableServers servers);
    virtual void Disconnect() = 0;
    /// Drops the bytes unless the transport is connected.
    void Send(const Bytes& bytes);

    void Dispose();

protected:
    /// The name appears in the texts of failed checks.
    explicit TransportBase(std::string_view name) : _name(name) {}

    virtual void SocketConnect(AvailableServers servers) = 0;
    virtual bool IsSocketConnected() const = 0;
    virtual void SocketSend(const Bytes& bytes) = 0;
    /// After this, nothing more may be reported of that socket.
    virtual void SocketDisconnect() = 0;

    bool IsDisposed() const { return _isDisposed; }

    /// Changes the state only if it is the expected one.
    bool TransitionState(ConnectionState expected, ConnectionState next);
    /// Completes a connect, or cleans up when the state no longer allows that.
    void FinishConnecting();
    /// Closes the socket and ends in Disconnected.
    void CleanUp();

    void InvokeMessageReceived(const Bytes& bytes);
    void InvokeAttemptFailed(const TcpSocketAttemptFailedEvent& event);

    /// The server being tried or connected to, for the log.
    ServerUri ConnectionUri;
    /// Its host made safe for the log, since it comes from the web API's answer.
    std::string LoggedHost() const;

private:
    bool CheckNotDisposed(std::string_view method) const;
    void SetState(ConnectionState state);

    std::string_view _name;
    ConnectionState _state = ConnectionState::Disconnected;
    Base::DateTime _connectionStart;
    bool _isDisposed = false;
};

}  // namespace Skerrow::Network::Socket::Protocol

#pragma once

#include <memory>
#include <string_view>

#include "base/Event.h"
#include "base/Owner.h"
#include "game/protocol/transport/AvailableServers.h"
#include "game/protocol/transport/TransportEvents.h"
#include "game/protocol/transport/TransportSettings.h"

namespace Korvane::Core::Net {
class TransportFactoryBase;
}

namespace Korvane::Core::Util {
class ThreadDispatcherBase;
}

namespace Skerrow::Network::Socket::Protocol {

class TransportBase;

/// The game's socket client: it connects, sends and reports, all on the main thread, and never reconnects by itself.
class TransportClientBase {
public:
    virtual ~TransportClientBase();

    Base::Event<> Connected;
    /// A connection, or a connect that was under way, has ended.
    Base::Event<const DisconnectedEventArgs&> Disconnected;
    /// Follows Disconnected when no server could be reached.
    Base::Event<> ConnectionFailed;

    const TransportSettings& Settings() const { return _settings; }
    ConnectionState TransportState() const;
    bool IsConnected() const { return TransportState() == ConnectionState::Connected; }
    bool IsDisposed() const { return _isDisposed; }

    /// The servers for the next connect.
    void SetAvailableServers(AvailableServers servers) { _availableServers = std::move(servers); }

    /// False, and nothing is raised, unless the client is disconnected and has a server to try.
    virtual bool Connect();
    void Disconnect();

    /// Sends one whole frame. Success only means that it was handed to the socket.
    Korvane::Core::ErrorHandling::Result<TransportErrorEventArgs> SendRequest(const Bytes& frame);

    /// Closes the socket for good, without raising anything.
    void Dispose();

protected:
    TransportClientBase(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                        Korvane::Core::Net::TransportFactoryBase& transportFactory, const TransportSettings& settings);

    virtual void OnStateChangedConnected() = 0;
    virtual void OnStateChangedDisconnected() = 0;
    virtual void OnMessageReceived(const Bytes& chunk) = 0;
    virtual void OnAttemptFailed(const TcpSocketAttemptFailedEvent& event) = 0;

private:
    void OnStateChanged(ConnectionState state);
    bool CheckNotDisposed(std::string_view method) const;

    const TransportSettings _settings;
    const std::unique_ptr<TransportBase> _transport;
    AvailableServers _availableServers;
    bool _isDisposed = false;
    Base::Owner _transportEvents;
};

}  // namespace Skerrow::Network::Socket::Protocol

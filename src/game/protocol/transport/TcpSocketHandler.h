#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Owner.h"
#include "game/protocol/transport/AvailableServers.h"
#include "game/protocol/transport/TransportEvents.h"

namespace Korvane::Core::Net {
class TransportBase;
class TransportFactoryBase;
class TransportReadResult;
}  // namespace Korvane::Core::Net

namespace Korvane::Core::Util {
class ThreadDispatcherBase;
}

namespace Skerrow::Network::Socket::Protocol {

/// Drives a TCP socket through a list of servers and then reads from it.
/// Each completion is brought to the main thread, and dropped there if its socket has been closed meanwhile.
class TcpSocketHandler {
public:
    TcpSocketHandler(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                     Korvane::Core::Net::TransportFactoryBase& transportFactory, int bufferSize);
    ~TcpSocketHandler();

    Base::Event<const ServerUri&> OnTryingToConnect;
    Base::Event<const TcpSocketAttemptFailedEvent&> OnConnectAttempFailed;
    Base::Event<> OnConnected;
    Base::Event<const Bytes&> OnMessage;
    /// The last server has failed, or the connection has ended other than by Disconnect.
    Base::Event<> OnDisconnected;

    /// Tries each server once. The list must not be empty.
    void Connect(AvailableServers servers);
    void Disconnect();
    /// Needs a socket.
    void Send(const Bytes& data);

    bool HasSocket() const { return _socket != nullptr; }
    bool IsConnected() const;

private:
    using SocketTask = Base::Task<Korvane::Core::ErrorHandling::Result<>>;
    using ReadTask = Base::Task<Korvane::Core::Net::TransportReadResult>;

    template <class Task>
    void ContinueOnMainThread(const Task& task, void (TcpSocketHandler::*continuation)(const Task&));

    /// False when a listener has closed the socket, and perhaps opened another.
    template <class Event, class... Args>
    bool RaiseAndStayOpen(Event& event, const Args&... args) {
        const Base::Lifetime socket = _socketWork.GetLifetime();
        event.Raise(args...);
        return socket.IsAlive();
    }

    void TryNextServer();
    void OnConnectFinished(const SocketTask& task);
    void FailAttempt(const TcpSocketAttemptFailedEvent& event);
    void BeginRead();
    void OnReadFinished(const ReadTask& task);
    void OnWriteFinished(const SocketTask& task);
    void LoseConnection();

    Korvane::Core::Util::ThreadDispatcherBase& _threadDispatcher;
    Korvane::Core::Net::TransportFactoryBase& _transportFactory;
    const int _bufferSize;
    AvailableServers _servers;

    std::unique_ptr<Korvane::Core::Net::TransportBase> _socket;
    /// One for each connection, since a read of the last one may still be writing to its own.
    std::shared_ptr<Bytes> _readBuffer;
    /// Ties the work in flight to the present socket.
    Base::Owner _socketWork;
};

}  // namespace Skerrow::Network::Socket::Protocol

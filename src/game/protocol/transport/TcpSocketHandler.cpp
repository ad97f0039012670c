/*
 * Runs one TCP connection as a chain of asynchronous steps on the main thread. Connect tries the
 * servers in turn until one accepts; from then on a read loop raises OnMessage for the bytes that
 * arrive. When the last server fails, or a read or write does, LoseConnection closes the socket
 * and raises OnDisconnected. A plain Disconnect closes it without that event.
 */
#include "game/protocol/transport/TcpSocketHandler.h"

#include <exception>
#include <functional>
#include <utility>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/foundation/logging/Logger.h"
#include "runtime/tcp/TransportFactory.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Skerrow::Network::Socket::Protocol {

namespace {

namespace Logger = Logging::Logger;

// The default argument is evaluated at the call, so inside a catch block it is the exception being
// handled. Elsewhere the cause must be passed.
void LogFailure(std::string_view pattern, const std::exception_ptr& cause = std::current_exception()) {
    Logger::Error(Base::Format(pattern, cause ? Base::Describe(cause) : ""));
}

}  // namespace

TcpSocketHandler::TcpSocketHandler(Korvane::Core::Util::ThreadDispatcherBase& threadDispatcher,
                                   Korvane::Core::Net::TransportFactoryBase& transportFactory, int bufferSize)
    : _threadDispatcher(threadDispatcher), _transportFactory(transportFactory), _bufferSize(bufferSize) {}

TcpSocketHandler::~TcpSocketHandler() = default;

void TcpSocketHandler::Connect(AvailableServers servers) {
    Disconnect();
    _servers = std::move(servers);
    // Only the count restarts, not the position: with three servers and a current index of 1, the
    // tries go to 2, 0 and 1.
    _servers.ResetTryCount();
    _socket = _transportFactory.CreateTransport();
    // A new array for each connection, so a new one never shares its buffer with the last.
    _readBuffer = std::make_shared<Bytes>(_bufferSize);
    TryNextServer();
}

void TcpSocketHandler::Disconnect() {
    _socketWork.CutTies();
    _readBuffer.reset();
    // The member gives up the socket before the disposal, so IsConnected is already false while
    // Dispose runs.
    if (const auto socket = std::move(_socket)) socket->Dispose();
}

void TcpSocketHandler::Send(const Bytes& data) {
    // Needs a socket, so call it only between Connect and Disconnect.
    ContinueOnMainThread(_socket->Write(data), &TcpSocketHandler::OnWriteFinished);
}

bool TcpSocketHandler::IsConnected() const {
    return _socket && _socket->Connected();
}

// The completion callback holds a dispatcher handle and the guarded call, and does no work itself:
// the continuation runs where the dispatcher invokes it.
template <class Task>
void TcpSocketHandler::ContinueOnMainThread(const Task& task, void (TcpSocketHandler::*continuation)(const Task&)) {
    const auto resume =
        _socketWork.Guard([this, continuation](const Task& finished) { (this->*continuation)(finished); });
    task.OnComplete([dispatcher = _threadDispatcher.Handle(), resume](const Task& finished) {
        dispatcher.Invoke(std::bind_front(resume, finished));
    });
}

void TcpSocketHandler::TryNextServer() {
    // Throws on an empty list, outside the try block below, so Connect must be given at least one
    // server.
    const ServerUri server = _servers.Next().value();
    OnTryingToConnect.Raise(server);
    // The host comes from the web API's answer.
    Logger::Info(Base::Format("Connecting to host : {0}, port : {1}", Base::EscapeControls(server.Host), server.Port));
    try {
        ContinueOnMainThread(_socket->Connect(server.Host, server.Port), &TcpSocketHandler::OnConnectFinished);
    } catch (const std::exception&) {
        LogFailure("Failed to connect. Cause : {0}");
        // A connect that throws at once counts as a failed try like one that fails later, but its
        // event carries no task.
        FailAttempt({});
    }
}

void TcpSocketHandler::OnConnectFinished(const SocketTask& task) {
    if (!task.IsSucceeded() || !task.Result().IsSuccessful()) {
        FailAttempt({task});
    } else if (RaiseAndStayOpen(OnConnected)) {
        BeginRead();
    }
}

void TcpSocketHandler::FailAttempt(const TcpSocketAttemptFailedEvent& event) {
    // With two servers, the first failure finds a count of 1 and moves on; the second finds 2 and
    // gives up. A false result means that nothing more may be done here.
    if (!RaiseAndStayOpen(OnConnectAttempFailed, event)) return;
    if (_servers.IsLastTry()) {
        LoseConnection();
    } else {
        TryNextServer();
    }
}

void TcpSocketHandler::BeginRead() {
    try {
        ContinueOnMainThread(_socket->Read(_readBuffer, 0, _bufferSize), &TcpSocketHandler::OnReadFinished);
    } catch (const std::exception&) {
        LogFailure("Failed to begin receive. Cause : {0}");
        LoseConnection();
    }
}

void TcpSocketHandler::OnReadFinished(const ReadTask& task) {
    if (task.IsFaulted()) LogFailure("Failed to receive data. Cause : {0}", task.Error());
    // A canceled, faulted or unsuccessful read counts as 0 bytes, and so ends the connection just
    // as a closed stream does.
    const int bytesRead = task.IsSucceeded() && task.Result().IsSuccessful() ? task.Result().BytesRead() : 0;
    if (bytesRead <= 0) {
        Logger::Debug("client disconnected while reading data");
        LoseConnection();
        return;
    }
    // A copy, because a listener may disconnect and thereby release the read buffer while the
    // chunk is still in use.
    const Bytes chunk(_readBuffer->begin(), _readBuffer->begin() + bytesRead);
    // The next read starts only after the listeners are done, so one read at a time uses the
    // buffer.
    if (RaiseAndStayOpen(OnMessage, chunk)) BeginRead();
}

// A canceled write leaves the connection alone, while the other failures end it. The result is
// read only once cancellation and a fault are ruled out.
void TcpSocketHandler::OnWriteFinished(const SocketTask& task) {
    if (task.IsCanceled()) {
        Logger::Info("Write canceled.");
    } else if (task.IsFaulted()) {
        LogFailure("Write Failed due to exception. Disconnecting. Cause : {0}", task.Error());
        LoseConnection();
    } else if (const auto& error = task.Result().ErrorInfo()) {
        LogFailure("Write failed : {0}", error->Exception());
        LoseConnection();
    }
}

void TcpSocketHandler::LoseConnection() {
    // In this order, because a listener may connect again at once.
    Disconnect();
    OnDisconnected.Raise();
}

}  // namespace Skerrow::Network::Socket::Protocol

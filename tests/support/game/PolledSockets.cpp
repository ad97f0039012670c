/*
 * Client sockets that connect and write at once on the calling thread, while a read is merely
 * parked until a poll finds something for it. The factory hands sockets to the transports and
 * remembers them weakly, so that one poll can go round those still alive. Results travel through
 * completion sources that are fulfilled on the thread pool, never inside the call that produced
 * them. One mutex in each socket guards its parked read, and another in the factory guards the
 * list.
 */
#include "support/game/PolledSockets.h"

#include <optional>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/ThreadPool.h"
#include "runtime/tcp/SocketException.h"

namespace Testing {

using namespace Korvane::Core::Net;

namespace {

/// A system call's result, or its error as a task would carry it.
template <class T>
void Complete(const Base::TaskCompletionSource<T>& source, int error, auto... result) {
    // Copies the source, the error and the result, since the caller's frame may be gone when the
    // pool gets to them.
    Base::ThreadPool::Post([=] {
        if (error == 0) return source.SetResult(result...);
        source.SetException(std::make_exception_ptr(SocketException::FromErrno(error)));
    });
}

Base::Task<> Ended(int error) {
    const Base::TaskCompletionSource<> source;
    Complete(source, error);
    return source.GetTask();
}

}  // namespace

/// Connects and writes at once, which on loopback never has to wait for the server.
class PolledSockets::Socket final : public TcpWrapperBase {
public:
    ~Socket() override { ::close(_descriptor); }

    bool Connected() const override { return _connected; }

    Base::Task<> BeginConnect(IPAddresses addresses, int port) override {
        const int on = 1;
        setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, addresses.front().Text.c_str(), &peer.sin_addr);
        _connected = connect(_descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
        return Ended(_connected ? 0 : errno);
    }

    Base::Task<int> Read(ReadBuffer buffer, int offset, int size) override {
        const std::lock_guard lock(_mutex);
        // Only one read can be parked at a time: a second one takes the place of the first, so the
        // caller must await each before the next.
        return _read.emplace(std::move(buffer), offset, size).Source.GetTask();
    }

    Base::Task<> Write(std::vector<std::uint8_t> bytes) override {
        // Without MSG_NOSIGNAL a write to a closed connection would raise SIGPIPE and could end
        // the process; this way it ends the task with EPIPE.
        return Ended(send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 ? errno : 0);
    }

    void Close() override {
        _connected = false;
        // The descriptor stays open until the destructor, so that a poll on another thread cannot
        // meet a number that the system has given to something else.
        shutdown(_descriptor, SHUT_RDWR);
        const std::lock_guard lock(_mutex);
        // Emptying the slot under the lock ensures that either this or a poll ends the read, not
        // both.
        if (const auto read = std::exchange(_read, std::nullopt)) Complete(read->Source, ECANCELED, 0);
    }

    bool Poll() {
        const std::lock_guard lock(_mutex);
        if (!_read) return false;
        const auto count = recv(_descriptor, _read->Buffer->data() + _read->Offset, _read->Size, MSG_DONTWAIT);
        const int error = count < 0 ? errno : 0;
        // Nothing has arrived, so the read stays parked for a later poll. A count of 0, the
        // orderly end of the stream, does end it, with 0 as its result.
        if (error == EAGAIN) return false;
        Complete(std::exchange(_read, std::nullopt)->Source, error, static_cast<int>(count));
        return true;
    }

private:
    struct PendingRead {
        ReadBuffer Buffer;
        int Offset;
        int Size;
        Base::TaskCompletionSource<int> Source;
    };

    const int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::atomic<bool> _connected = false;
    std::mutex _mutex;
    std::optional<PendingRead> _read;
};

class PolledSockets::SocketFactory final : public TcpWrapperFactoryBase {
public:
    std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override {
        const auto socket = std::make_shared<Socket>();
        const std::lock_guard lock(_mutex);
        _sockets.push_back(socket);
        return socket;
    }

    std::vector<std::weak_ptr<Socket>> Sockets() {
        const std::lock_guard lock(_mutex);
        // A copy, so that the list is not locked while its sockets are polled.
        return _sockets;
    }

private:
    std::mutex _mutex;
    std::vector<std::weak_ptr<Socket>> _sockets;
};

PolledSockets::PolledSockets() : _factory(std::make_shared<SocketFactory>()) {}

std::unique_ptr<TransportBase> PolledSockets::CreateTransport() {
    return std::make_unique<TcpTransport>(_factory);
}

bool PolledSockets::Poll() {
    bool moved = false;
    for (const auto& made : _factory->Sockets()) {
        // The poll stands right of |= and so runs for every living socket, even after an earlier
        // one has moved.
        if (const auto socket = made.lock()) moved |= socket->Poll();
    }
    return moved;
}

}  // namespace Testing

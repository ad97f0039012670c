/*
 * Accepts loopback TCP connections and moves their bytes with asio, on whichever thread calls Poll
 * or Wait. Each connection keeps a read pending that fills its inbox, while sent bytes pass
 * through a queue to one write at a time. Pending operations share ownership of their connection,
 * so it outlives its other holders until they complete.
 */
#include "localserver/net/Network.h"

#include <array>
#include <list>
#include <stdexcept>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace LocalServer {
namespace {

using asio::ip::tcp;

constexpr std::size_t MostUnsentBytes = 4 << 20;

class TcpConnection final : public Connection, public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(tcp::socket socket, std::size_t inboxLimit) : _socket(std::move(socket)), _inboxLimit(inboxLimit) {
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    void Read() {
        _socket.async_read_some(
            asio::buffer(_chunk),
            [self = shared_from_this()](std::error_code error, std::size_t size) { self->OnRead(error, size); });
    }

    std::string& Inbox() override { return _inbox; }

    void Send(std::string_view bytes) override {
        if (!IsOpen()) return;
        // A peer that leaves its answers unread is dropped, but one answer may be larger than that on its own.
        if (_queued.size() + _writing.size() > MostUnsentBytes) return Abort();
        _queued += bytes;
        Write();
    }

    void Finish() override {
        // IsOpen is false from here on, so later sends are ignored while the backlog still drains.
        _isFinishing = true;
        Write();
    }

    // Closing cancels the pending operations. Their handlers then arrive with an error and abort
    // again, which does no harm.
    void Abort() override {
        std::error_code ignored;
        _socket.close(ignored);
    }

    bool IsOpen() const override { return _socket.is_open() && !_isFinishing; }

private:
    void OnRead(std::error_code error, std::size_t size) {
        if (error || _inbox.size() + size > _inboxLimit) return Abort();
        // Reading on while finishing keeps unread bytes from resetting the connection before the peer has its answer.
        if (!_isFinishing) _inbox.append(_chunk.data(), size);
        Read();
    }

    void Write() {
        // The running write reads straight from `_writing`, which must not change until it
        // completes. New bytes wait in `_queued`, and OnWritten comes back for them.
        if (!_writing.empty() || !_socket.is_open()) return;
        if (_queued.empty()) {
            std::error_code ignored;
            if (_isFinishing) _socket.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        std::swap(_writing, _queued);
        asio::async_write(_socket, asio::buffer(_writing),
                          [self = shared_from_this()](std::error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(std::error_code error) {
        // Must be emptied before Write, which takes a non-empty buffer for a write still running.
        _writing.clear();
        if (error) return Abort();
        Write();
    }

    tcp::socket _socket;
    std::size_t _inboxLimit;
    std::array<char, 16 << 10> _chunk;
    std::string _inbox;
    std::string _queued;
    std::string _writing;
    bool _isFinishing = false;
};

// The pending accept holds `this`, so a listener must not move once Accept has been called. It is
// started only after it is in the list, whose elements stay put.
struct Listener {
    tcp::acceptor Acceptor;
    std::size_t InboxLimit;
    Network::AcceptHandler OnAccept;
    bool IsAccepting = false;

    /// A failure (no descriptors left) is retried by the next poll, not at once, which would never return.
    void Accept() {
        // Poll calls this every time, but only one accept may be pending.
        if (std::exchange(IsAccepting, true)) return;
        Acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            IsAccepting = false;
            if (error) return;
            const auto connection = std::make_shared<TcpConnection>(std::move(socket), InboxLimit);
            connection->Read();
            OnAccept(connection);
            Accept();
        });
    }
};

}  // namespace

// The context is declared first so that it is destroyed last, after the acceptors that use it.
struct Network::State {
    asio::io_context Context{1};
    std::list<Listener> Listeners;
};

Network::Network() : _state(std::make_unique<State>()) {}

Network::~Network() = default;

int Network::Listen(int port, std::size_t inboxLimit, AcceptHandler onAccept) {
    try {
        tcp::acceptor acceptor(_state->Context,
                               {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        Listener& listener =
            _state->Listeners.emplace_back(Listener{std::move(acceptor), inboxLimit, std::move(onAccept)});
        listener.Accept();
        // Asks the socket, since for port 0 the system has chosen the number.
        return listener.Acceptor.local_endpoint().port();
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
    }
}

bool Network::Poll() {
    // A context that has run out of work stays stopped, and would run no handlers, until it is
    // restarted.
    _state->Context.restart();
    for (Listener& listener : _state->Listeners) listener.Accept();
    return _state->Context.poll() > 0;
}

void Network::Wait(std::chrono::milliseconds limit) {
    // Runs one handler at most; others that are ready are left for the next call.
    _state->Context.run_one_for(limit);
}

}  // namespace LocalServer

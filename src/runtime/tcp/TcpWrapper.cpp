/*
 * Drives one TCP client socket with asio. The wrapper turns each call into a task and passes the
 * work to a shared socket object, which posts it to a strand, so that operations and their
 * handlers never overlap. Results leave the strand through the thread pool. Closing sets a flag at
 * once and closes the socket later on the strand, where a connect under way also checks that flag.
 */
#include "runtime/tcp/TcpWrapper.h"

#include <atomic>
#include <deque>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>

#include "base/ThreadPool.h"
#include "runtime/tcp/SocketException.h"

namespace Korvane::Core::Net {
namespace {

using asio::ip::tcp;
using Completion = Base::TaskCompletionSource<>;

/// Completes off the socket's strand, so that a continuation may block without stalling the socket.
template <class T, class... Value>
void Complete(const Base::TaskCompletionSource<T>& source, const asio::error_code& error, Value... value) {
    Base::ThreadPool::Post([=] {
        if (error) return source.SetException(std::make_exception_ptr(SocketException::FromErrno(error.value())));
        source.SetResult(value...);
    });
}

}  // namespace

/// Everything but the flags is touched only on the strand. Each operation in flight keeps it alive.
class TcpWrapper::Socket : public std::enable_shared_from_this<Socket> {
public:
    // A successful connect sets the first flag for good, so the second has to rule out a closed
    // socket.
    bool Connected() const { return _connected && !_closed; }

    void Connect(std::deque<tcp::endpoint> endpoints, Completion done) {
        // The error given here is what an empty list ends with, as when an IPv4 wrapper gets only
        // IPv6 addresses.
        OnStrand([=, this] { ConnectNext(endpoints, done, asio::error::address_family_not_supported); });
    }

    void Read(ReadBuffer buffer, int offset, int size, Base::TaskCompletionSource<int> done) {
        const auto finish = [self = shared_from_this(), buffer, done](const asio::error_code& error,
                                                                      std::size_t count) {
            // The end of the stream is no failure: it completes with a count of 0.
            Complete(done, error == asio::error::eof ? asio::error_code() : error, static_cast<int>(count));
        };
        // The range is not checked here and must lie within the buffer; TcpTransport::Read checks
        // it beforehand.
        OnStrand([=, this] { _socket.async_read_some(asio::buffer(buffer->data() + offset, size), finish); });
    }

    void Write(std::vector<std::uint8_t> bytes, Completion done) {
        OnStrand([this, write = PendingWrite{std::move(bytes), std::move(done)}]() mutable {
            _writes.push_back(std::move(write));
            // A size of 1 means that no write was under way. Otherwise the handler of the write in
            // front starts this one, since overlapping writes could mix their bytes.
            if (_writes.size() == 1) WriteNext();
        });
    }

    void Close() {
        // The exchange lets only the first call post the close, so the destructor may follow an
        // explicit close.
        if (!_closed.exchange(true)) OnStrand([this] { CloseSocket(); });
    }

private:
    struct PendingWrite {
        std::vector<std::uint8_t> Bytes;
        Completion Done;
    };

    template <class Work>
    void OnStrand(Work work) {
        asio::post(_strand, [self = shared_from_this(), work = std::move(work)]() mutable { work(); });
    }

    // Takes one endpoint per call and comes back after each failure with a shorter list. With two
    // endpoints, a refusal by the first leads to the second; if that times out, the list is empty
    // and the timeout is reported.
    void ConnectNext(std::deque<tcp::endpoint> endpoints, const Completion& done, const asio::error_code& lastError) {
        if (_closed) return Complete(done, asio::error::operation_aborted);
        if (endpoints.empty()) return Complete(done, lastError);
        const tcp::endpoint endpoint = endpoints.front();
        endpoints.pop_front();
        CloseSocket();  // A socket whose connect has failed cannot try again.
        _socket.async_connect(endpoint, [self = shared_from_this(), endpoints, done](const asio::error_code& error) {
            // A connect can succeed just after the close flag was set; going back then ends it as
            // aborted.
            if (error || self->_closed) return self->ConnectNext(endpoints, done, error);
            self->FinishConnect(done);
        });
    }

    void FinishConnect(const Completion& done) {
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);  // Frames are small, and a player waits for each.
        // Set before the task completes, so that a continuation already finds the socket
        // connected.
        _connected = true;
        Complete(done, {});
    }

    void WriteNext() {
        const auto finish = [self = shared_from_this()](const asio::error_code& error, std::size_t) {
            Complete(self->_writes.front().Done, error);
            // The bytes must stay in the queue until now, because asio only refers to them; adding
            // to the back of a deque does not move them. The next write starts even after an
            // error, so that its task completes too.
            self->_writes.pop_front();
            if (!self->_writes.empty()) self->WriteNext();
        };
        asio::async_write(_socket, asio::buffer(_writes.front().Bytes), finish);
    }

    void CloseSocket() {
        asio::error_code ignored;
        _socket.close(ignored);
    }

    asio::strand<asio::io_context::executor_type> _strand{Base::ThreadPool::Context().get_executor()};
    // Built from the strand, which must therefore be declared first; it makes the handlers run
    // there.
    tcp::socket _socket{_strand};
    std::deque<PendingWrite> _writes;  // The first is under way.
    std::atomic<bool> _connected = false;
    std::atomic<bool> _closed = false;
};

TcpWrapper::TcpWrapper(AddressFamily family) : _family(family), _tcpClient(std::make_shared<Socket>()) {}

TcpWrapper::~TcpWrapper() {
    // An operation in flight holds its own share of the socket, so dropping the wrapper would not
    // close it without this call.
    Close();
}

bool TcpWrapper::Connected() const {
    return _tcpClient->Connected();
}

Base::Task<> TcpWrapper::BeginConnect(IPAddresses addresses, int port) {
    // Thrown to the caller directly, not through the task. 65535 passes and 65536 does not.
    if (!std::in_range<std::uint16_t>(port)) throw Base::ArgumentOutOfRangeException("The port is out of range.");
    std::deque<tcp::endpoint> endpoints;
    for (const IPAddress& address : addresses) {
        if (address.Family == _family) endpoints.emplace_back(asio::ip::make_address(address.Text), port);
    }
    const Completion done;
    _tcpClient->Connect(std::move(endpoints), done);
    return done.GetTask();
}

Base::Task<int> TcpWrapper::Read(ReadBuffer buffer, int offset, int size) {
    const Base::TaskCompletionSource<int> done;
    _tcpClient->Read(std::move(buffer), offset, size, done);
    return done.GetTask();
}

Base::Task<> TcpWrapper::Write(std::vector<std::uint8_t> bytes) {
    const Completion done;
    _tcpClient->Write(std::move(bytes), done);
    return done.GetTask();
}

void TcpWrapper::Close() {
    _tcpClient->Close();
}

}  // namespace Korvane::Core::Net

/*
 * Runs a TCP connection behind one shared slot that holds the current socket, and turns failed
 * tasks into error results. A connect looks the host up, puts a socket from the factory into the
 * slot and tries the addresses; on a few error codes it repeats the attempt once with an IPv6
 * socket in the same slot. Reads and writes take whatever connected socket the slot holds at that
 * moment. Disposal marks the slot before emptying it, so a connect that is still under way cannot
 * put a new socket there afterwards.
 */
#include "runtime/tcp/TcpTransport.h"

#include <mutex>

#include "base/Format.h"
#include "core/results/Preconditions.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "runtime/tcp/SocketException.h"
#include "runtime/tcp/TcpWrapper.h"

namespace Korvane::Core::Net {
namespace {

using namespace ErrorHandling;
using Tasks::KTaskExtensions::Callback;

ErrorInfo<> Failure(std::string message, std::exception_ptr cause = nullptr) {
    return ErrorInfo<>(nullptr, std::move(message), std::nullopt, std::move(cause));
}

ErrorInfo<> DisposedFailure() {
    return Failure("TcpTransport is disposed");
}

// An exception pointer shows its type only when rethrown, hence the throw and catch. A null
// pointer and an exception of another type both give no value.
std::optional<SocketException> AsSocketError(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const SocketException& socketError) {
        return socketError;
    } catch (...) {
        // Any other failure has no code.
    }
    return std::nullopt;
}

// These codes (10013, 10047 and 10051) lead to the IPv6 attempt; any other, such as
// ConnectionRefused (10061), ends the connect at once.
bool RulesOutIPv4(SocketError code) {
    using enum SocketError;
    return code == AccessDenied || code == AddressFamilyNotSupported || code == NetworkUnreachable;
}

std::string ListText(const IPAddresses& addresses) {
    std::string text = "IP List : ";
    for (const IPAddress& address : addresses) text += address.Text + ",";
    return text;
}

}  // namespace

/// The current socket, shared with a connect in flight.
class TcpTransport::ClientSlot {
public:
    bool IsDisposed() const { return _disposed; }

    /// Null unless connected.
    std::shared_ptr<TcpWrapperBase> FindConnected() const {
        // The lock covers only the copy of the pointer. The copy keeps the socket alive if another
        // thread replaces it before the check below.
        std::unique_lock lock(_mutex);
        const auto client = _client;
        lock.unlock();
        return client && client->Connected() ? client : nullptr;
    }

    /// Null once disposed.
    std::shared_ptr<TcpWrapperBase> RequireConnected() const {
        // The socket is fetched before the flag is tested. Disposal sets the flag before it clears
        // the socket, so a socket lost to disposal leads to the null return and not to the
        // exception for a missing connection.
        auto client = FindConnected();
        if (!Preconditions::NotDisposed(_disposed)) return nullptr;
        if (!client) throw Base::InvalidOperationException("The socket is not connected.");
        return client;
    }

    /// Closes the socket before it. Throws once disposed.
    void Replace(std::shared_ptr<TcpWrapperBase> client) {
        std::unique_lock lock(_mutex);
        // Tested under the mutex that disposal also takes: either this sees the flag and throws,
        // or disposal finds the new socket in the slot and closes it.
        if (_disposed) throw Base::InvalidOperationException(DisposedFailure().Message());
        // After the swap the parameter holds the previous socket, null on the first connect, which
        // is closed once the lock is released.
        _client.swap(client);
        lock.unlock();
        CloseQuietly(client);
    }

    void Dispose() {
        std::unique_lock lock(_mutex);
        _disposed = true;
        // A second call finds null here and closes nothing.
        const auto client = std::exchange(_client, nullptr);
        lock.unlock();
        CloseQuietly(client);
    }

private:
    static void CloseQuietly(const std::shared_ptr<TcpWrapperBase>& client) {
        try {
            if (client) client->Close();
        } catch (...) {
            // The socket is given up either way.
        }
    }

    mutable std::mutex _mutex;
    std::shared_ptr<TcpWrapperBase> _client;
    // Atomic because it is also read without the mutex; it is never set back.
    std::atomic<bool> _disposed = false;
};

/// One connect, from the looked-up addresses on.
class TcpTransport::Connecting : public std::enable_shared_from_this<Connecting> {
public:
    // Takes shares of the factory and the slot and keeps no reference to the transport, which may
    // be destroyed while the connect goes on.
    Connecting(const TcpTransport& transport, std::string host, int port)
        : _factory(transport._factory), _slot(transport._client), _host(std::move(host)), _port(port) {}

    // The continuations hold a share of this object, so it must already be owned by a shared
    // pointer when this is called. The catch turns an exception thrown before there is a task into
    // an error result.
    Base::Task<Result<>> Start() {
        try {
            return Callback(Dns::GetHostAddresses(_host),
                            [self = shared_from_this()](const auto& lookup) { return self->AfterLookup(lookup); });
        } catch (...) {
            return Fail(std::current_exception(), "Exception occured attempting to connect to {0}:{1}");
        }
    }

private:
    Base::Task<Result<>> AfterLookup(const Base::Task<IPAddresses>& lookup) {
        if (!lookup.IsSucceeded()) return Fail(lookup.Error(), "Error connecting to {0}:{1}");
        _addresses = lookup.Result();
        if (_addresses.empty()) return Fail(nullptr, "DNS Result: IPAddresses is null for {0}");
        return Callback(Attempt([this] { return _factory->CreateNewTcpClient(); }),
                        [self = shared_from_this()](const auto& connect) { return self->AfterConnect(connect); });
    }

    // The first attempt ends here in one of four ways: success, a failure without a socket code, a
    // failure with a code that is reported as it is, or one that starts the IPv6 attempt.
    Base::Task<Result<>> AfterConnect(const Base::Task<>& connect) {
        if (connect.IsSucceeded()) return Base::TaskFromResult(Result<>::Success());
        const auto error = AsSocketError(connect.Error());
        if (!error) return Fail(connect.Error(), "Error connecting to {0}:{1}");
        if (!RulesOutIPv4(error->SocketErrorCode)) {
            return Fail(connect.Error(), "Error connecting to {0}:{1}, error code : {2}, socket error code : {3}",
                        error->ErrorCode(), error->SocketErrorCode);
        }
        // This attempt does not ask the factory, so an injected factory supplies only the first
        // socket. The address list is the same, and the wrapper picks the IPv6 entries from it.
        return Callback(Attempt([] { return std::make_shared<TcpWrapper>(AddressFamily::InterNetworkV6); }),
                        [self = shared_from_this(), rootCode = error->ErrorCode()](const auto& retry) {
                            return self->AfterIPv6Retry(retry, rootCode);
                        });
    }

    // The second error becomes the cause, while the first survives only as the root code. If IPv4
    // failed with 10051 and IPv6 with 10061, the message carries 10061 as its error code and 10051
    // as its root error code.
    Base::Task<Result<>> AfterIPv6Retry(const Base::Task<>& retry, int rootCode) {
        if (retry.IsSucceeded()) return Base::TaskFromResult(Result<>::Success());
        const auto error = AsSocketError(retry.Error());
        if (!error) return Fail(retry.Error(), "Error connecting to {0}:{1}, with root error code : {2}", rootCode);
        return Fail(
            retry.Error(),
            "Error connecting to {0}:{1} with {2}, error code : {3}, socket error code : {4}, root error code : {5}",
            ListText(_addresses), error->ErrorCode(), error->SocketErrorCode, rootCode);
    }

    Base::Task<> Attempt(const std::function<std::shared_ptr<TcpWrapperBase>()>& makeClient) {
        try {
            const auto client = makeClient();
            // The socket enters the slot before it connects, so that disposal or a newer connect
            // can close it and thereby end this attempt.
            _slot->Replace(client);
            return client->BeginConnect(_addresses, _port);
        } catch (...) {
            // Covers a throwing factory, a disposed slot and a bad port. Port 70000, for example,
            // makes TcpWrapper throw an exception without a socket code, so no IPv6 attempt
            // follows.
            return Base::FaultedTask(std::current_exception());
        }
    }

    /// The pattern's first two items are the host and the port.
    Base::Task<Result<>> Fail(std::exception_ptr cause, std::string_view pattern, const auto&... details) const {
        const std::string message = Base::Format(pattern, _host, _port, details...);
        return Base::TaskFromResult(Result<>::Error(Failure(message, std::move(cause))));
    }

    const std::shared_ptr<TcpWrapperFactoryBase> _factory;
    const std::shared_ptr<ClientSlot> _slot;
    const std::string _host;
    const int _port;
    // Filled once after the lookup, before the first attempt; the later steps only read it.
    IPAddresses _addresses;
};

TcpTransport::TcpTransport() : TcpTransport(std::make_shared<TcpWrapperFactory>()) {}

TcpTransport::TcpTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory)
    : _factory(std::move(tcpWrapperFactory)), _client(std::make_shared<ClientSlot>()) {}

TcpTransport::~TcpTransport() {
    Dispose();
}

bool TcpTransport::Connected() const {
    return Preconditions::NotDisposed(IsDisposed()) && _client->FindConnected();
}

bool TcpTransport::IsDisposed() const {
    return _client->IsDisposed();
}

Base::Task<Result<>> TcpTransport::Connect(const std::string& host, int port) {
    if (!Preconditions::NotDisposed(IsDisposed())) return Base::TaskFromResult(Result<>::Error(DisposedFailure()));
    return std::make_shared<Connecting>(*this, host, port)->Start();
}

Base::Task<TransportReadResult> TcpTransport::Read(ReadBuffer readBuffer, int offset, int size) {
    const auto client = _client->RequireConnected();
    if (!client) return Base::TaskFromResult(TransportReadResult(DisposedFailure()));
    // Subtracting avoids the overflow that adding two large ints could cause. With a buffer of 100
    // bytes, offset 90 and size 20, 10 bytes remain, and 10 < 20 throws.
    if (offset < 0 || size < 0 || std::ssize(*readBuffer) - offset < size) {
        throw Base::ArgumentOutOfRangeException("The read does not fit into the buffer.");
    }
    return Callback(client->Read(std::move(readBuffer), offset, size), [size](const Base::Task<int>& read) {
        // A count of 0 is still a success here, and means the end of the stream. A failed read
        // also has a count of 0, but carries an error.
        if (read.IsSucceeded()) return TransportReadResult(read.Result());
        const std::string message = Base::Format("Error reading {0} bytes from the input stream.", size);
        return TransportReadResult(Failure(message, read.Error()));
    });
}

Base::Task<Result<>> TcpTransport::Write(std::span<const std::uint8_t> bytes) {
    const auto client = _client->RequireConnected();
    if (!client) return Base::TaskFromResult(Result<>::Error(DisposedFailure()));
    return Callback(client->Write({bytes.begin(), bytes.end()}), [](const Base::Task<>& write) {
        if (write.IsSucceeded()) return Result<>::Success();
        return Result<>::Error(Failure("Error writing bytes to the input stream.", write.Error()));
    });
}

void TcpTransport::Dispose() {
    _client->Dispose();
}

}  // namespace Korvane::Core::Net

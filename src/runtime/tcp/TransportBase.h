#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Task.h"
#include "core/results/Result.h"
#include "runtime/tcp/TcpWrapperBase.h"

namespace Korvane::Core::Net {

/// The outcome of one read. No bytes means that the connection is over, whether the peer closed it or the read failed.
class TransportReadResult : public ErrorHandling::Result<> {
public:
    explicit TransportReadResult(int bytesRead) : _bytesRead(bytesRead) {}
    explicit TransportReadResult(ErrorHandling::ErrorInfo<> error) : Result(std::move(error)) {}

    int BytesRead() const { return _bytesRead; }

private:
    int _bytesRead = 0;
};

/// A byte pipe to a server, which frames nothing. It is safe from any thread. Its tasks end once, on pool threads, with
/// a result and never with a fault, also when the transport is dropped meanwhile.
class TransportBase {
public:
    virtual ~TransportBase() = default;

    /// True from a successful connect until `Dispose`.
    virtual bool Connected() const = 0;
    virtual bool IsDisposed() const = 0;

    /// May be called again after an error.
    virtual Base::Task<ErrorHandling::Result<>> Connect(const std::string& host, int port) = 0;

    /// One at a time. Reading and writing throw before a connection has been made.
    virtual Base::Task<TransportReadResult> Read(ReadBuffer readBuffer, int offset, int size) = 0;

    /// The bytes are copied. Overlapping writes go out whole and in order.
    virtual Base::Task<ErrorHandling::Result<>> Write(std::span<const std::uint8_t> bytes) = 0;
    Base::Task<ErrorHandling::Result<>> Write(std::string_view message) {
        return Write(std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()));
    }

    /// Neither waits nor completes anything inline; what is pending fails afterwards.
    virtual void Dispose() = 0;
};

}  // namespace Korvane::Core::Net

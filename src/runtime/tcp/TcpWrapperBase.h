#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Task.h"
#include "runtime/tcp/Dns.h"

namespace Korvane::Core::Net {

/// Shared, so that a read in flight keeps its buffer alive.
using ReadBuffer = std::shared_ptr<std::vector<std::uint8_t>>;

/// The seam over one TCP client socket. It is safe from any thread; its tasks end on pool threads, and fail with a
/// `SocketException`.
class TcpWrapperBase {
public:
    virtual ~TcpWrapperBase() = default;

    /// True from a successful connect until `Close`.
    virtual bool Connected() const = 0;

    /// Tries the addresses in order, and stops at the first that accepts.
    virtual Base::Task<> BeginConnect(IPAddresses addresses, int port) = 0;

    /// Gives the number of bytes that arrived, which is 0 at the end of the stream.
    virtual Base::Task<int> Read(ReadBuffer buffer, int offset, int size) = 0;

    /// Writes go out whole, in the order of the calls.
    virtual Base::Task<> Write(std::vector<std::uint8_t> bytes) = 0;

    /// Returns at once; what is pending fails afterwards.
    virtual void Close() = 0;
};

/// Makes the sockets of a transport.
class TcpWrapperFactoryBase {
public:
    virtual ~TcpWrapperFactoryBase() = default;

    virtual std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() = 0;
};

}  // namespace Korvane::Core::Net

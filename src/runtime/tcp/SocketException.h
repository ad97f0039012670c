#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Exception.h"

namespace Korvane::Core::Net {

/// Socket errors in the Windows Sockets numbering, which is what failure reports carry on every system.
NAMED_ENUM(SocketError, Unknown = -1, OperationAborted = 995, AccessDenied = 10013, InvalidArgument = 10022,
           TooManyOpenSockets = 10024, AddressFamilyNotSupported = 10047, AddressNotAvailable = 10049,
           NetworkDown = 10050, NetworkUnreachable = 10051, NetworkReset = 10052, ConnectionAborted = 10053,
           ConnectionReset = 10054, NotConnected = 10057, Shutdown = 10058, TimedOut = 10060, ConnectionRefused = 10061,
           HostDown = 10064, HostUnreachable = 10065, HostNotFound = 11001);

/// A failed socket operation or name lookup.
struct SocketException : Base::Exception {
    SocketException(SocketError code, const std::string& message) : Exception(message), SocketErrorCode(code) {}

    static SocketException FromErrno(int errorNumber);

    int ErrorCode() const { return static_cast<int>(SocketErrorCode); }

    SocketError SocketErrorCode;
};

}  // namespace Korvane::Core::Net

/*
 * Translates POSIX error numbers into `SocketError` codes and pairs each with the system's text,
 * so that callers can branch on the code while the message keeps the detail.
 */
#include "runtime/tcp/SocketException.h"

#include <cerrno>
#include <system_error>

namespace Korvane::Core::Net {
namespace {

// Several numbers can share a code, as EPERM and EACCES do, so the number cannot be recovered from
// it.
SocketError CodeOf(int errorNumber) {
    switch (errorNumber) {
        case ECANCELED: return SocketError::OperationAborted;
        case EPERM:
        case EACCES: return SocketError::AccessDenied;
        case EINVAL: return SocketError::InvalidArgument;
        case EMFILE: return SocketError::TooManyOpenSockets;
        case EAFNOSUPPORT: return SocketError::AddressFamilyNotSupported;
        case EADDRNOTAVAIL: return SocketError::AddressNotAvailable;
        case ENETDOWN: return SocketError::NetworkDown;
        case ENETUNREACH: return SocketError::NetworkUnreachable;
        case ENETRESET: return SocketError::NetworkReset;
        case ECONNABORTED: return SocketError::ConnectionAborted;
        case ECONNRESET: return SocketError::ConnectionReset;
        case EBADF:
        case ENOTCONN: return SocketError::NotConnected;
        case EPIPE: return SocketError::Shutdown;
        case ETIMEDOUT: return SocketError::TimedOut;
        case ECONNREFUSED: return SocketError::ConnectionRefused;
        case EHOSTDOWN: return SocketError::HostDown;
        case EHOSTUNREACH: return SocketError::HostUnreachable;
        default: return SocketError::Unknown;
    }
}

}  // namespace

// The text comes from the number, not from the code, so a number without a case, such as ENOENT,
// gives `Unknown` but still carries its own message.
SocketException SocketException::FromErrno(int errorNumber) {
    return {CodeOf(errorNumber), std::generic_category().message(errorNumber)};
}

}  // namespace Korvane::Core::Net

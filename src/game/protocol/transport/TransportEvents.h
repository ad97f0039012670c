#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Task.h"
#include "core/results/Result.h"
#include "game/protocol/Forward.h"

namespace Skerrow::Network::Socket {

using Bytes = std::vector<std::uint8_t>;

/// The state of the socket; the application has a connection state of its own.
NAMED_ENUM(ConnectionState, Disconnected, Disconnecting, Connecting, Connected);

NAMED_ENUM(DisconnectReason, Manual, ServerClose, ConnectingTimeout, MaxReconnectionAttempts);

struct DisconnectedEventArgs {
    DisconnectReason Reason = DisconnectReason::Manual;
};

namespace Protocol {

NAMED_ENUM(ErrorCode, ClientDisposed = -1000, TransportStateIncorrect = -1001);

/// Why a request was not sent.
struct TransportErrorEventArgs {
    ErrorCode Code = ErrorCode::TransportStateIncorrect;
    std::string Message;

    std::string ToString() const { return "Code: " + Base::EnumName(Code) + ", Message: " + Message; }
};

/// One server of the list could not be reached.
struct TcpSocketAttemptFailedEvent {
    /// The finished connect; none when the attempt failed before one was started.
    std::optional<Base::Task<Korvane::Core::ErrorHandling::Result<>>> Task;
};

}  // namespace Protocol

}  // namespace Skerrow::Network::Socket

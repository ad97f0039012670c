#pragma once

#include <optional>
#include <string>

#include "analytics/log/LogEntry.h"
#include "base/Enum.h"
#include "core/jobs/BatcherTypes.h"

namespace Korvane::Kdk::Services::Log {

NAMED_ENUM(LogEntryDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled, CallsSentMaxFloodControl,
           CallsQueuedMaxFloodControl, BatchesSentMaxFloodControl, ServiceDisposed);

/// An entry that will not be sent in this run, and why.
struct LogEntryDroppedEventArgs {
    /// Puts a batcher's cause into the log service's terms.
    static LogEntryDroppedEventArgs From(LogEntry entry, Core::Util::JobDroppedCause cause,
                                         const std::optional<std::string>& cancelReason);

    LogEntry DroppedCall;
    LogEntryDroppedCause Cause;
    std::optional<std::string> CancelReason;
};

}  // namespace Korvane::Kdk::Services::Log

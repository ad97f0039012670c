/*
 * Translates a batcher's reason for dropping a job into the log service's own causes.
 */
#include "analytics/log/LogEntryDropped.h"

namespace Korvane::Kdk::Services::Log {

LogEntryDroppedEventArgs LogEntryDroppedEventArgs::From(LogEntry entry, Core::Util::JobDroppedCause cause,
                                                        const std::optional<std::string>& cancelReason) {
    using Core::Util::JobDroppedCause;
    using enum LogEntryDroppedCause;

    switch (cause) {
        case JobDroppedCause::QueueSizeExceeded: return {std::move(entry), QueueSizeExceeded};
        case JobDroppedCause::MaxRetriesReached: return {std::move(entry), MaxRetriesReached};
        case JobDroppedCause::Canceled:
            // Flood control arrives as a cancellation and is told apart only by its reason text,
            // so these strings must match the sender's exactly. Any other reason, or none, stays
            // Canceled and is passed on.
            if (cancelReason == "CallsSentMaxFloodControl") return {std::move(entry), CallsSentMaxFloodControl};
            if (cancelReason == "BatchesSentMaxFloodControl") return {std::move(entry), BatchesSentMaxFloodControl};
            return {std::move(entry), Canceled, cancelReason};
    }
    return {std::move(entry), Canceled, "unknown"};
}

}  // namespace Korvane::Kdk::Services::Log

#pragma once

#include "base/Enum.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

NAMED_ENUM(TrackEventDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled, CallsSentMaxFloodControl,
           CallsQueuedMaxFloodControl, BatchesSentMaxFloodControl, ServiceDisposed, PreconditionFailed);

/// A call is dropped for the same causes as the event that wraps it.
using TrackCallDroppedCause = TrackEventDroppedCause;

/// An event that an earlier run had stored.
struct TrackEventEventArgs {
    TrackEventPtr TrackEvent;
};

/// A call that an earlier run had stored.
struct TrackCallEventArgs {
    TrackCallPtr TrackCall;
};

/// An event that has left the queue unsent.
struct TrackEventDroppedEventArgs {
    TrackEventPtr DroppedEvent;
    TrackEventDroppedCause Cause;
    NullableText CancelReason;
    bool IsHighPriority;
};

/// A call that has left the queue unsent.
struct TrackCallDroppedEventArgs {
    TrackCallPtr DroppedCall;
    TrackCallDroppedCause Cause;
    NullableText CancelReason;
    bool IsHighPriority;
};

/// How an attempt to send a batch has ended.
struct OnBatchFlushEventArgs {
    bool Success;
    bool IsHighPriority;
};

/// What the arguments of all hooks derive from.
struct HooksBaseEventArgs {};

/// Calls of one kind that have just been made.
struct TrackCallsGeneratedEventArgs : HooksBaseEventArgs {
    std::string TrackType;
    int Count = 0;
};

/// The cold id, which a process makes once.
struct AppLoadIdInitializedEventArgs : HooksBaseEventArgs {
    std::int64_t AppLoadId = 0;
};

/// A new warm id.
struct AppLoadIdRefreshedEventArgs : HooksBaseEventArgs {
    std::int64_t AppLoadId = 0;
};

}  // namespace Korvane::Kdk::Services::Track

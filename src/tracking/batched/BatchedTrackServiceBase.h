#pragma once

#include <functional>

#include "base/Event.h"
#include "core/jobs/BatcherTypes.h"
#include "tracking/model/TrackEventArgs.h"
#include "tracking/model/TrackServiceBase.h"

namespace Korvane::Kdk::Services::Track {

/// A batch that is about to be sent, whose records a handler may still cancel.
struct CancelableTrackBatchEventArgs {
    std::vector<std::reference_wrapper<Core::Util::CancelableJob<TrackCallPtr>>> TrackCalls;
    /// Those that wrap no call.
    std::vector<std::reference_wrapper<Core::Util::CancelableJob<TrackEventPtr>>> TrackEvents;
    bool IsHighPriority = false;
};

/// A batch that is done with, split into its calls and its other events.
struct TrackBatchEventArgs {
    TrackBatchEventArgs(const TrackEventList& trackEvents, bool isHighPriority);

    TrackCallList TrackCalls;
    TrackEventList TrackEvents;
    bool IsHighPriority;
};

/// A tracking service that queues its records. Success means that a record was accepted, not that it was sent;
/// what becomes of it shows in the events. It belongs to the main thread.
class BatchedTrackServiceBase : public TrackServiceBase {
public:
    /// While paused it still accepts and stores records, and `SendImmediately` still sends them.
    virtual void PauseBatchers() {}
    virtual void ResumeBatchers() {}

    /// Records that are still queued come back from their files in the next run.
    virtual void Dispose() = 0;

    Base::Event<const CancelableTrackBatchEventArgs&> OnBeforeSend;
    Base::Event<const TrackBatchEventArgs&> OnAfterSent;
    Base::Event<const OnBatchFlushEventArgs&> OnBatchFlush;

    // A wrapped call goes to the first of each pair if that has a handler, and else to the second.
    Base::Event<const TrackCallDroppedEventArgs&> OnCallDropped;
    Base::Event<const TrackEventDroppedEventArgs&> OnTrackEventDropped;
    Base::Event<const TrackCallEventArgs&> OnTrackCallLoaded;
    Base::Event<const TrackEventEventArgs&> OnTrackEventLoaded;
};

}  // namespace Korvane::Kdk::Services::Track

/*
 * Sorts the records of one batch into wrapped calls and other events. Each record lands in exactly
 * one list, and both keep the batch's order.
 */
#include "tracking/batched/BatchedTrackServiceBase.h"

#include "tracking/model/TrackEvent.h"

namespace Korvane::Kdk::Services::Track {

TrackBatchEventArgs::TrackBatchEventArgs(const TrackEventList& trackEvents, bool isHighPriority)
    : IsHighPriority(isHighPriority) {
    for (const TrackEventPtr& event : trackEvents) {
        if (event->TrackCall) {
            TrackCalls.push_back(event->TrackCall);
        } else {
            TrackEvents.push_back(event);
        }
    }
}

}  // namespace Korvane::Kdk::Services::Track

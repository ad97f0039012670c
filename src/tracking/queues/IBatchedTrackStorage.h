#pragma once

#include "tracking/model/TrackEventArgs.h"
#include "tracking/queues/IBatchedJobStorage.h"

namespace Korvane::Kdk::Services::Track {

/// A queue of track events, which tells of those that it loads in the tracking service's own terms.
class IBatchedTrackStorage : public virtual Common::IBatchedJobStorage<TrackEventPtr> {
public:
    Base::Event<const TrackEventEventArgs&> OnTrackEventsLoaded;

private:
    const Base::Subscription _forwarding = OnJobLoaded.Subscribe(
        [this](const Common::JobEventArgs<TrackEventPtr>& loaded) { OnTrackEventsLoaded.Raise({loaded.Job}); });
};

}  // namespace Korvane::Kdk::Services::Track

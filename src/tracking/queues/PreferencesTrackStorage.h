/*
 * Binds the preference-backed job queue to the track-event interface, using the same line format
 * as the file queue.
 */
#pragma once

#include "tracking/queues/IBatchedTrackStorage.h"
#include "tracking/queues/PreferencesJobStorage.h"
#include "tracking/queues/TrackJobSerializer.h"

namespace Korvane::Kdk::Services::Track {

/// A queue of track events in the preferences.
class PreferencesTrackStorage final : public IBatchedTrackStorage, public Common::PreferencesJobStorage<TrackEventPtr> {
public:
    // A `storagePrefix` of "Main" gives keys such as "MainPreferencesTrackStorage-0" and
    // "MainPreferencesTrackStorage-0-cnt". Queues on the same preferences need different prefixes,
    // or they share batches. `prefs` and `trackCallFactory` are kept by reference and must outlive
    // the queue.
    PreferencesTrackStorage(Core::Util::PreferencesBase& prefs, const TrackCallFactoryBase& trackCallFactory,
                            std::string_view storagePrefix, std::shared_ptr<const BatcherSettings> batcherSettings)
        : PreferencesJobStorage(prefs, std::move(batcherSettings),
                                Base::Format("{0}PreferencesTrackStorage-", storagePrefix),
                                std::make_shared<TrackJobSerializer>(trackCallFactory)) {}
};

}  // namespace Korvane::Kdk::Services::Track

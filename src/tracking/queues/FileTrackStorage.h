/*
 * Binds the file-backed job queue to the track-event interface, with a serializer that turns each
 * event into one line of text.
 */
#pragma once

#include "tracking/queues/FileJobStorage.h"
#include "tracking/queues/IBatchedTrackStorage.h"
#include "tracking/queues/TrackJobSerializer.h"

namespace Korvane::Kdk::Services::Track {

/// A queue of track events in files under `path`.
class FileTrackStorage final : public IBatchedTrackStorage, public Common::FileJobStorage<TrackEventPtr> {
public:
    // The serializer keeps only a reference to `trackCallFactory`, so the factory must outlive
    // this storage and its serializer.
    FileTrackStorage(Core::Util::ThreadDispatcherBase& mainThreadDispatcher,
                     const TrackCallFactoryBase& trackCallFactory, const std::filesystem::path& path,
                     std::shared_ptr<const BatcherSettings> batcherSettings)
        : FileJobStorage(mainThreadDispatcher, "trackCalls", path, "TrackCalls", std::move(batcherSettings),
                         std::make_shared<TrackJobSerializer>(trackCallFactory)) {}
};

}  // namespace Korvane::Kdk::Services::Track

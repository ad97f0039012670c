#pragma once

#include <list>
#include <map>
#include <unordered_map>

#include "tracking/queues/IBatchedTrackStorage.h"

namespace Korvane::Kdk::Services::Track {

/// Knows which stored records are still owed to the service, so that ending a batch deletes only the others.
///
/// A batch of the storage holds everything stored since the one before, which need not be what is being sent: there
/// may be more than one request can take, and records of a failed request wait there for the next run. While nothing
/// is sent, as when offline, the records are stored in segments, each a closed batch that is deleted once none of its
/// records is owed any more; so the disk holds little more than the queue in memory does.
class RecordLedger {
public:
    RecordLedger(IBatchedTrackStorage& storage, std::shared_ptr<const BatcherSettings> settings)
        : _storage(storage), _settings(std::move(settings)) {}

    void Store(const TrackEventPtr& record);

    /// The service has answered for the record, or a limit has dropped it.
    void Settle(const TrackEventPtr& record);

    int BeginBatch();

    /// Carries over what is still owed; beyond `MaxQueuedJobs` the oldest are given up.
    void EndBatch(int batchId);

private:
    struct Entry {
        TrackEventPtr Record;
        Common::StoredLine Line;
        std::optional<int> ClosedBatch;  // None while it is in the current one.
    };

    std::size_t Capacity() const;
    void SealSegment();

    IBatchedTrackStorage& _storage;
    const std::shared_ptr<const BatcherSettings> _settings;
    std::list<Entry> _owed;  // Oldest first.
    std::unordered_map<const TrackEventBase*, std::list<Entry>::iterator> _positions;
    std::size_t _linesInCurrent = 0;
    std::map<int, std::size_t> _owedInSegments;  // By batch id.
};

}  // namespace Korvane::Kdk::Services::Track

#include "tracking/batched/RecordLedger.h"

#include <algorithm>
#include <utility>

#include "core/jobs/BatcherTypes.h"

namespace Korvane::Kdk::Services::Track {

void RecordLedger::Store(const TrackEventPtr& record) {
    Common::StoredLine line = _storage.Store(record);
    if (line) _positions[record.get()] = _owed.insert(_owed.end(), {record, std::move(line)});
}

void RecordLedger::Settle(const TrackEventPtr& record) {
    if (const auto position = _positions.extract(record.get())) _owed.erase(position.mapped());
}

int RecordLedger::BeginBatch() {
    const int batchId = _storage.BeginBatch();
    for (Entry& entry : _owed) {
        if (!entry.ClosedBatch) entry.ClosedBatch = batchId;
    }
    return batchId;
}

void RecordLedger::EndBatch(int batchId) {
    while (std::ssize(_owed) > std::max(_settings->MaxQueuedJobs, 1)) Settle(_owed.front().Record);

    std::vector<Common::StoredLine> kept;
    for (Entry& entry : _owed) {
        if (entry.ClosedBatch != batchId) continue;
        entry.ClosedBatch.reset();
        kept.push_back(entry.Line);
    }
    _storage.EndBatch(batchId, std::move(kept));
}

}  // namespace Korvane::Kdk::Services::Track

/*
 * Follows each stored record from Store to Settle, along with its line and the closed batch that
 * holds it. BeginBatch closes the current batch, and EndBatch moves what is still owed into the
 * new current one. The list, the positions and the segment counts must change together.
 */
#include "tracking/batched/RecordLedger.h"

#include <algorithm>
#include <utility>

#include "core/jobs/BatcherTypes.h"

namespace Korvane::Kdk::Services::Track {

namespace {

/// How many segments the queue's worth of records is stored in, at the least.
constexpr std::size_t SegmentsPerQueue = 4;

}  // namespace

std::size_t RecordLedger::Capacity() const {
    return static_cast<std::size_t>(std::max(_settings->MaxQueuedJobs, 1));
}

void RecordLedger::Store(const TrackEventPtr& record) {
    Common::StoredLine line = _storage.Store(record);
    if (!line) return;
    _positions[record.get()] = _owed.insert(_owed.end(), {record, std::move(line)});
    // With 100 queued jobs allowed, a segment is sealed at 25 lines; with fewer than 4, at every
    // line.
    if (++_linesInCurrent >= std::max<std::size_t>(Capacity() / SegmentsPerQueue, 1)) SealSegment();
}

void RecordLedger::SealSegment() {
    const int segment = BeginBatch();
    std::size_t owed = 0;
    for (const Entry& entry : _owed) owed += entry.ClosedBatch == segment ? 1 : 0;
    // With nothing owed, no later Settle would delete this segment.
    if (owed == 0) return _storage.EndBatch(segment);
    _owedInSegments[segment] = owed;
}

void RecordLedger::Settle(const TrackEventPtr& record) {
    const auto position = _positions.extract(record.get());
    if (!position) return;
    // Copied out because the erase destroys the entry.
    const std::optional<int> batch = position.mapped()->ClosedBatch;
    _owed.erase(position.mapped());

    const auto segment = batch ? _owedInSegments.find(*batch) : _owedInSegments.end();
    // Batches begun for sending are not counted here; their own EndBatch deletes them.
    if (segment == _owedInSegments.end() || --segment->second > 0) return;
    _owedInSegments.erase(segment);
    _storage.EndBatch(*batch);
}

int RecordLedger::BeginBatch() {
    const int batchId = _storage.BeginBatch();
    for (Entry& entry : _owed) {
        if (!entry.ClosedBatch) entry.ClosedBatch = batchId;
    }
    _linesInCurrent = 0;
    return batchId;
}

void RecordLedger::EndBatch(int batchId) {
    while (_owed.size() > Capacity()) Settle(_owed.front().Record);

    std::vector<Common::StoredLine> kept;
    for (Entry& entry : _owed) {
        if (entry.ClosedBatch != batchId) continue;
        entry.ClosedBatch.reset();
        kept.push_back(entry.Line);
    }
    _linesInCurrent += kept.size();
    _storage.EndBatch(batchId, std::move(kept));
}

}  // namespace Korvane::Kdk::Services::Track

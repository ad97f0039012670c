/*
 * Tracks the stored lines of entries that are still to be taken by the platform. Each entry
 * carries its line through the batcher, which lets Settle find it again in any batch.
 */
#include "analytics/log/LogBacklog.h"

#include <algorithm>
#include <set>

namespace Korvane::Kdk::Services::Log {

LogEntryList EntriesOf(const std::vector<PendingEntry>& batch) {
    LogEntryList entries;
    entries.reserve(batch.size());
    for (const PendingEntry& pending : batch) entries.push_back(pending.Entry);
    return entries;
}

PendingEntry LogBacklog::Add(LogEntry entry) {
    Common::StoredLine line = _storage ? _storage->Store(entry) : nullptr;
    if (line) _unsent.push_back(line);
    // With a capacity of 3, a fourth line pushes out the first, which is then missing from the
    // next rewrite.
    if (_unsent.size() > _capacity) _unsent.pop_front();
    return {std::move(entry), std::move(line)};
}

void LogBacklog::Settle(const std::vector<PendingEntry>& batch, const LogBatchTask& task) {
    if (!IsDelivered(task)) return;

    const std::vector<Result<>>& results = task.Result().EntryResults;
    std::set<Common::StoredLine> taken;
    for (std::size_t i = 0; i < std::min(batch.size(), results.size()); ++i) {
        if (results[i].IsSuccessful()) taken.insert(batch[i].Line);
    }
    // This also covers running without a storage: no line was ever kept then, so the pointer below
    // is not null.
    if (std::erase_if(_unsent, [&](const Common::StoredLine& line) { return taken.contains(line); }) == 0) return;

    // A queue can only delete whole files, so the rest moves on to a new one.
    _storage->EndBatch(_storage->BeginBatch(), {_unsent.begin(), _unsent.end()});
}

}  // namespace Korvane::Kdk::Services::Log

#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "analytics/log/LogBatchResult.h"
#include "analytics/log/LogEntry.h"
#include "tracking/queues/IBatchedJobStorage.h"

namespace Korvane::Kdk::Services::Log {

using LogStorage = Common::IBatchedJobStorage<LogEntry>;

/// An entry on its way out, and its line in the backlog, which is null when it is not stored.
struct PendingEntry {
    LogEntry Entry;
    Common::StoredLine Line;
};

LogEntryList EntriesOf(const std::vector<PendingEntry>& batch);

/// Keeps entries in a file queue until the platform has taken them, whichever batch they travel in.
/// What is still there when the run ends comes back from the queue in the next one.
class LogBacklog {
public:
    /// Without a storage nothing is kept. Beyond `capacity` the oldest entries are given up.
    LogBacklog(LogStorage* storage, std::size_t capacity) : _storage(storage), _capacity(capacity) {}

    PendingEntry Add(LogEntry entry);

    /// Removes those of a batch that its finished task reports as taken.
    void Settle(const std::vector<PendingEntry>& batch, const LogBatchTask& task);

private:
    LogStorage* const _storage;
    const std::size_t _capacity;
    std::deque<Common::StoredLine> _unsent;
};

}  // namespace Korvane::Kdk::Services::Log

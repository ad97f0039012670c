/*
 * Stamps under a lock, so threads never share a uuid and index; a batch size of 3 gives 0, 1, 2,
 * then a new uuid.
 */
#include "tracking/batched/StampSequence.h"

#include "base/Guid.h"
#include "tracking/model/TrackEvent.h"

namespace Korvane::Kdk::Services::Track {

void StampSequence::Stamp(TrackEventBase& record) {
    const std::lock_guard lock(_mutex);
    if (_uuid.empty() || _nextIndex >= _batchSize) {
        _uuid = Base::NewGuid();
        _nextIndex = 0;
    }
    record.BatchUuidAndIndex(_uuid, _nextIndex++);
}

}  // namespace Korvane::Kdk::Services::Track

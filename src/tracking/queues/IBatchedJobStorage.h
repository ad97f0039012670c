#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace Korvane::Kdk::Services::Common {

/// A job that an earlier run had stored.
template <class TJob>
struct JobEventArgs {
    TJob Job;
};

/// A job for which there was no room on the disk.
template <class TJob>
struct InsufficientJobStorageArgs {
    TJob JobCall;
};

/// A job in its stored form, by which it can be carried from one batch to the next without serializing it again.
using StoredLine = std::shared_ptr<const std::string>;

/// The lasting copy of a batcher's jobs. It is used, and raises its events, on the main thread.
///
/// Subscribe, then `Init` once. Each attempt to send lies between a `BeginBatch` and an `EndBatch`.
/// Before `Init` and after `Dispose` every operation fails a precondition and does nothing.
template <class TJob>
class IBatchedJobStorage {
public:
    virtual ~IBatchedJobStorage() = default;

    /// Gives the jobs of earlier runs to `OnJobLoaded`. Those that its handlers do not store again are forgotten.
    virtual void Init() = 0;

    /// Adds the job to the current batch. Null when it is refused.
    virtual StoredLine Store(const TJob& job) = 0;

    /// Closes the current batch, gives its id, and opens another.
    virtual int BeginBatch() = 0;

    /// Deletes a closed batch, but only after `kept` has been added to the current one.
    virtual void EndBatch(int batchId, std::vector<StoredLine> kept = {}) = 0;

    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;

    Base::Event<const JobEventArgs<TJob>&> OnJobLoaded;
    Base::Event<const InsufficientJobStorageArgs<TJob>&> OnInsufficientJobStorage;
};

}  // namespace Korvane::Kdk::Services::Common

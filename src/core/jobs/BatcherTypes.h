#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/TimeSpan.h"

namespace Korvane::Core::Util {

/// The limits of a batcher, which reads them afresh at each use.
struct BatcherSettings {
    BatcherSettings() = default;
    BatcherSettings(int maxQueuedJobs, int maxConcurrentBatches, int maxBatchSize, float intervalSeconds,
                    int maxRetries)
        : MaxQueuedJobs(maxQueuedJobs),
          MaxConcurrentBatches(maxConcurrentBatches),
          MaxBatchSize(maxBatchSize),
          MaxRetries(maxRetries),
          IntervalTimeSpan(Base::TimeSpan::FromSeconds(intervalSeconds)) {}

    int MaxQueuedJobs = 64000;
    int MaxConcurrentBatches = 16;
    int MaxBatchSize = 2000;
    int MaxRetries = 3;
    Base::TimeSpan IntervalTimeSpan = Base::TimeSpan::FromSeconds(5);
};

NAMED_ENUM(BatchRetryType, None, CountedRetry, UncountedRetry);
NAMED_ENUM(JobDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled);

// A runner calls its callback once for each batch, on the batcher's thread, at once or later.
template <class TJob>
using RunJobRetryTypeDelegate = std::function<void(const std::vector<TJob>&, std::function<void(BatchRetryType)>)>;
/// True asks for a counted retry.
template <class TJob>
using RunJobRetryDelegate = std::function<void(const std::vector<TJob>&, std::function<void(bool)>)>;
template <class TJob>
using RunJobDelegate = std::function<void(const std::vector<TJob>&, std::function<void()>)>;

/// A job that is about to be sent, unless a handler cancels it.
template <class TJob>
struct CancelableJob {
    const TJob Job;
    bool IsCanceled = false;
    std::optional<std::string> CancelReason;
};

/// The batch that is about to be sent.
template <class TJob>
struct JobBatchEventArgs {
    std::span<CancelableJob<TJob>> Jobs;
};

/// A job that will never be sent, and why.
template <class TJob>
struct JobDroppedEventArgs {
    TJob Job;
    JobDroppedCause Cause;
    std::optional<std::string> CancelReason;
};

}  // namespace Korvane::Core::Util

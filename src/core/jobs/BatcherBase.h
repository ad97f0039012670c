#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "base/Subscription.h"
#include "base/TimeSpan.h"
#include "core/jobs/BatcherTypes.h"

namespace Korvane::Core::Util {

/// The half of a batcher that does not depend on the type of its jobs: its limits, and when a batch is due.
class BatcherBase {
public:
    // Once disposed, each of these fails a precondition and reads as zero. A value out of range is refused.
    int MaxQueuedJobs() const;
    int MaxConcurrentBatches() const;
    int MaxBatchSize() const;
    int MaxRetries() const;
    Base::TimeSpan IntervalTimeSpan() const;
    void SetMaxQueuedJobs(int value);
    void SetMaxConcurrentBatches(int value);
    void SetMaxBatchSize(int value);
    void SetMaxRetries(int value);
    void SetIntervalTimeSpan(Base::TimeSpan value);

    bool IsPaused() const { return _isPaused; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    /// On the steady clock, so that setting the wall clock moves no interval; none before the first batch.
    std::optional<Base::TimeSpan> TimeOfLastBatch() const { return _timeOfLastBatch; }

    /// Leaves the heartbeat and abandons the queued jobs without reporting them.
    void Dispose();

protected:
    explicit BatcherBase(std::shared_ptr<BatcherSettings> settings);
    ~BatcherBase() = default;

    bool CheckNotDisposed() const;
    bool CanStartBatch() const;
    bool IsBatchDue(std::size_t queuedJobs, Base::TimeSpan now) const;

    // Settings below 1 count as 1, so that every loop makes progress.
    std::size_t QueueCapacity() const;
    std::size_t BatchSize() const;

    Base::Subscription _beat;
    std::optional<Base::TimeSpan> _timeOfLastBatch;  // None counts as long past.
    int _numRunning = 0;
    bool _disposed = false;

private:
    template <class T>
    T Read(T BatcherSettings::*setting) const;
    void WritePositive(int BatcherSettings::*setting, int value);

    std::shared_ptr<BatcherSettings> _settings;
    bool _isPaused = false;
};

}  // namespace Korvane::Core::Util

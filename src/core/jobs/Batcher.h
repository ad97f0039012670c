#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Event.h"
#include "base/Owner.h"
#include "core/jobs/BatcherBase.h"
#include "core/jobs/IHeartBeat.h"

namespace Korvane::Core::Util {

/// A bounded queue whose jobs go to a runner in batches, by count or by interval, with retries.
///
/// It belongs to the heartbeat's thread. A runner may complete before it returns or after the batcher is gone; a
/// handler or runner may dispose the batcher, but not destroy it. A batch whose runner throws is retried, counted;
/// a drop handler that throws keeps neither the other handlers nor the batcher from going on.
template <class TJob>
class Batcher : public BatcherBase {
public:
    /// The batcher shares the settings that it is given, and without any uses the defaults.
    Batcher(IHeartBeat& heartBeat, RunJobRetryTypeDelegate<TJob> runJob, std::shared_ptr<BatcherSettings> settings = {})
        : BatcherBase(std::move(settings)), _runJob(std::move(runJob)) {
        _beat = heartBeat.HeartBeat().Subscribe([this] { Update(); });
    }
    Batcher(IHeartBeat& heartBeat, RunJobRetryDelegate<TJob> runJob, std::shared_ptr<BatcherSettings> settings = {})
        : Batcher(heartBeat, Adapt(std::move(runJob)), std::move(settings)) {}
    Batcher(IHeartBeat& heartBeat, RunJobDelegate<TJob> runJob, std::shared_ptr<BatcherSettings> settings = {})
        : Batcher(heartBeat, Adapt(std::move(runJob)), std::move(settings)) {}

    /// A full queue drops its oldest job.
    void Add(TJob job) {
        if (CheckNotDisposed()) Enqueue({std::move(job)});
    }

    void Add(const std::vector<TJob>& jobs) {
        if (!CheckNotDisposed()) return;
        for (const TJob& job : jobs) Enqueue({job});
    }

    int QueuedJobs() const { return CheckNotDisposed() ? static_cast<int>(_queuedJobs.size()) : 0; }

    void Update() {
        if (CheckNotDisposed() && !IsPaused()) Process(false);
    }

    /// Sends without waiting for the interval, and even while paused.
    void SendBatchImmediately() {
        if (!CheckNotDisposed()) return;
        _timeOfLastBatch.reset();
        Process(true);
    }

    /// Hands the queue to the caller in batches, instead of running them; nothing while no batch could start.
    std::vector<std::vector<TJob>> DrainBatches() {
        std::vector<std::vector<TJob>> batches;
        if (!CheckNotDisposed()) return batches;
        while (!_queuedJobs.empty() && CanStartBatch()) batches.push_back(JobsOf(TakeBatch(_queuedJobs)));
        return batches;
    }

    Base::Event<const JobDroppedEventArgs<TJob>&> OnJobDropped;
    Base::Event<const JobBatchEventArgs<TJob>&> OnBeforeBatch;

private:
    struct QueuedJob {
        TJob Job;
        int Retries = 0;
    };
    using Queue = std::deque<QueuedJob>;
    using Batch = std::vector<QueuedJob>;
    using Completion = std::function<void(BatchRetryType)>;

    /// Sets the queue aside for one pass, so that handlers and runners can add jobs freely; those end up behind it.
    struct Pass {
        explicit Pass(Batcher& batcher) : Owner(batcher), Waiting(std::exchange(batcher._queuedJobs, {})) {
            Owner._updating = true;
        }
        ~Pass() {
            std::ranges::move(Owner._queuedJobs, std::back_inserter(Waiting));
            Owner._queuedJobs = std::move(Waiting);
            Owner._updating = false;
        }

        Batcher& Owner;
        Queue Waiting;
    };

    static RunJobRetryTypeDelegate<TJob> Adapt(RunJobRetryDelegate<TJob> runJob) {
        return [runJob = std::move(runJob)](const std::vector<TJob>& jobs, Completion complete) {
            runJob(jobs,
                   [complete](bool retry) { complete(retry ? BatchRetryType::CountedRetry : BatchRetryType::None); });
        };
    }

    static RunJobRetryTypeDelegate<TJob> Adapt(RunJobDelegate<TJob> runJob) {
        return [runJob = std::move(runJob)](const std::vector<TJob>& jobs, Completion complete) {
            runJob(jobs, [complete] { complete(BatchRetryType::None); });
        };
    }

    static std::vector<TJob> JobsOf(const Batch& batch) {
        std::vector<TJob> jobs;
        jobs.reserve(batch.size());
        for (const QueuedJob& queued : batch) jobs.push_back(queued.Job);
        return jobs;
    }

    Batch TakeBatch(Queue& queue) const {
        const auto end = queue.begin() + std::min(queue.size(), BatchSize());
        Batch batch(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
        queue.erase(queue.begin(), end);
        return batch;
    }

    void Enqueue(QueuedJob queued) {
        while (_queuedJobs.size() >= QueueCapacity()) {
            TJob oldest = std::move(_queuedJobs.front().Job);
            _queuedJobs.pop_front();
            Drop({std::move(oldest), JobDroppedCause::QueueSizeExceeded});
        }
        _queuedJobs.push_back(std::move(queued));
    }

    void Process(bool ignorePaused) {
        const Base::TimeSpan now = Base::Clock::Steady();
        if (_updating || !IsBatchDue(_queuedJobs.size(), now)) return;

        Pass pass(*this);
        bool tookBatch = false;
        while (!pass.Waiting.empty() && CanStartBatch() && (ignorePaused || !IsPaused())) {
            Run(TakeBatch(pass.Waiting));
            tookBatch = true;
        }
        if (tookBatch) _timeOfLastBatch = now;
    }

    void Run(Batch jobs) {
        // Completing empties the batch, which is how a second completion is told from the first.
        const auto batch = std::make_shared<Batch>(std::move(jobs));
        const Completion complete = _completions.Guard([this, batch](BatchRetryType retry) {
            if (!batch->empty()) Complete(std::exchange(*batch, {}), retry);
        });

        ++_numRunning;
        try {
            Batch kept = WithoutCanceled(*batch);
            if (kept.empty()) return complete(BatchRetryType::None);
            *batch = std::move(kept);
            _runJob(JobsOf(*batch), complete);
        } catch (...) {
            complete(BatchRetryType::CountedRetry);
            throw;
        }
    }

    Batch WithoutCanceled(const Batch& batch) {
        std::vector<CancelableJob<TJob>> offered;
        offered.reserve(batch.size());
        for (const QueuedJob& queued : batch) offered.push_back({queued.Job});
        OnBeforeBatch.Raise({offered});

        Batch kept;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (offered[i].IsCanceled) {
                Drop({batch[i].Job, JobDroppedCause::Canceled, offered[i].CancelReason});
            } else {
                kept.push_back(batch[i]);
            }
        }
        return kept;
    }

    void Complete(Batch batch, BatchRetryType retry) {
        --_numRunning;
        if (retry == BatchRetryType::None) return;
        for (QueuedJob& queued : batch) {
            if (retry == BatchRetryType::CountedRetry && (_disposed || queued.Retries++ >= MaxRetries())) {
                Drop({std::move(queued.Job), JobDroppedCause::MaxRetriesReached});
            } else if (!_disposed) {
                Enqueue(std::move(queued));
            }
        }
    }

    // Raised in the middle of a queue or a batch, which a throwing handler would otherwise leave half done.
    void Drop(const JobDroppedEventArgs<TJob>& drop) { OnJobDropped.RaiseSafely(drop); }

    RunJobRetryTypeDelegate<TJob> _runJob;
    Queue _queuedJobs;
    bool _updating = false;
    Base::Owner _completions;
};

}  // namespace Korvane::Core::Util

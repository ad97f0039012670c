#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Core::Tasks {

/// Runs asynchronous jobs one at a time, in the order they arrive, without blocking a thread.
/// It is safe from any thread, and jobs that are waiting outlive it.
class TaskLock {
public:
    TaskLock();

    /// Calls the creator at once if the lock is free, else on the thread that ends the job before it.
    /// The returned task mirrors the created one, or fails with what the creator throws.
    template <class Creator, class T = KTaskExtensions::Detail::OutcomeOf<Creator>>
    Base::Task<T> Lock(Creator taskCreator) {
        const KTaskExtensions::Detail::SourceFor<T> source;
        Enqueue([source, taskCreator = std::move(taskCreator)]() mutable -> Base::Task<> {
            // The queue waits on a task of its own, so that the caller hears of the end before the next job starts.
            const KTaskExtensions::Detail::SourceFor<T> job;
            KTaskExtensions::Detail::Follow(source, job.GetTask());
            KTaskExtensions::Detail::CompleteFrom(job, taskCreator);
            return job.GetTask();
        });
        return source.GetTask();
    }

private:
    using Starter = std::function<Base::Task<>()>;
    class Queue;

    void Enqueue(Starter starter);

    std::shared_ptr<Queue> _queuedTasks;
};

}  // namespace Korvane::Core::Tasks

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Cancellation.h"
#include "engine/scene/Routine.h"
#include "runtime/tasks/TaskLock.h"
#include "runtime/threading/ThreadDispatcherBase.h"

/// Delays that end on a dispatcher, combinations of tasks, and work that is serialised by id.
namespace Korvane::Core::Tasks::TaskUtil {

/// How many ids may have jobs at the same time.
inline constexpr int MaxExclusiveTasks = 256;

/// Ends, or is canceled, on the thread of the dispatcher that was given last. While none has been, that is the main
/// thread's or, without an engine, a pool thread.
Base::Task<> Delay(Base::TimeSpan delay, const Base::CancellationToken& cancellationToken,
                   Util::ThreadDispatcherBase* threadDispatcher);
Base::Task<> Delay(Base::TimeSpan delay, Util::ThreadDispatcherBase* threadDispatcher);

/// Succeeds with the first task to end, however that ends. Throws for an empty list.
template <class T = void>
Base::Task<Base::Task<T>> WhenAny(const std::vector<Base::Task<T>>& tasks) {
    if (tasks.empty()) throw Base::ArgumentException("The tasks argument contains no tasks.");
    const Base::TaskCompletionSource<Base::Task<T>> first;
    for (const Base::Task<T>& task : tasks) {
        task.OnComplete([first](const Base::Task<T>& finished) { first.TrySetResult(finished); });
    }
    return first.GetTask();
}

/// Ends when all have: with one error for each task that failed, else canceled if any was.
Base::Task<> WhenAll(const std::vector<Base::Task<>>& tasks);

/// The same, with the values in the order of the tasks.
template <class T>
Base::Task<std::vector<T>> WhenAll(const std::vector<Base::Task<T>>& tasks) {
    const Base::TaskCompletionSource<std::vector<T>> all;
    WhenAll(std::vector<Base::Task<>>(tasks.begin(), tasks.end())).OnComplete([all, tasks](const Base::Task<>& end) {
        if (end.IsFaulted()) all.TrySetExceptions(end.Errors());
        if (end.IsCanceled()) all.TrySetCanceled();
        if (!end.IsSucceeded()) return;
        std::vector<T> values;
        for (const Base::Task<T>& task : tasks) values.push_back(task.Result());
        all.TrySetResult(std::move(values));
    });
    return all.GetTask();
}

namespace Detail {
/// The id's lock, which stays registered while anyone holds it. Throws when too many ids are busy.
std::shared_ptr<TaskLock> ExclusiveLock(const std::string& id);
}  // namespace Detail

/// Runs the jobs of one id one after the other. Without an id, the creator's type stands for one.
template <class Creator, class T = KTaskExtensions::Detail::OutcomeOf<Creator>>
Base::Task<T> RunExclusively(Creator taskCreator, const std::optional<std::string>& id = std::nullopt) {
    try {
        const auto lock = Detail::ExclusiveLock(id.value_or(typeid(Creator).name()));
        const Base::Task<T> job = lock->Lock(std::move(taskCreator));
        job.OnComplete([lock](const Base::Task<T>&) {});  // Keeps the id busy until the job has ended.
        return job;
    } catch (const Base::InvalidOperationException&) {
        return Base::FaultedTask<T>(std::current_exception());
    }
}

/// Stops the engine's task routines and forgets every id; jobs that are queued still run.
void Cleanup();

// These hand off to `EngineTaskUtil`. Without an engine they do nothing and give none.

std::optional<Engine::RoutineHandle> ToEngineCoroutine(Base::Task<> task, std::optional<Base::TimeSpan> timeout = {});
std::optional<Engine::Routine> ToEngineCoroutineInternal(Base::Task<> task, std::optional<Base::TimeSpan> timeout = {});
void PumpEngineCoroutines();
std::optional<Base::Task<>> RunEngineCoroutine(Engine::Routine routine);

}  // namespace Korvane::Core::Tasks::TaskUtil

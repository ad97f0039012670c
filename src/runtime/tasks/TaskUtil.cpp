/*
 * Completes delays on a dispatcher, joins sets of tasks, hands out one lock per id, and forwards
 * coroutine calls to engine operations that are looked up by name. A delay picks its dispatcher
 * when it starts and looks again when the time is up, so a change in between takes effect. One
 * mutex guards both the remembered dispatcher and the table of ids, and no engine operation runs
 * while it is held.
 */
#include "runtime/tasks/TaskUtil.h"

#include <map>
#include <mutex>

#include "base/Format.h"
#include "base/ThreadPool.h"
#include "core/results/Preconditions.h"
#include "runtime/tasks/EngineClasses.h"
#include "runtime/threading/ImmediateThreadDispatcher.h"

namespace Korvane::Core::Tasks::TaskUtil {
namespace {

std::mutex stateMutex;
Util::DispatcherHandle cachedThreadDispatcher;
// Weak, so that a lock lives only as long as its jobs and callers hold it; expired entries stay
// until the next sweep in `ExclusiveLock`.
std::map<std::string, std::weak_ptr<TaskLock>> exclusiveTasks;

Util::DispatcherHandle CachedDispatcher() {
    std::lock_guard lock(stateMutex);
    return cachedThreadDispatcher;
}

Util::DispatcherHandle FindEngineDispatcher() {
    const auto existing = EngineClasses::Find<Util::DispatcherHandle()>(EngineClasses::DispatcherName, "Existing");
    return existing ? existing() : Util::DispatcherHandle();
}

/// The last resort is not remembered, so that a main thread that starts later is still found.
Util::DispatcherHandle ChooseDispatcher(const Util::ThreadDispatcherBase* given) {
    // Static, because the handle to it is used after this call has returned.
    static const Util::ImmediateThreadDispatcher immediate;
    const Util::DispatcherHandle candidate = given ? given->Handle() : FindEngineDispatcher();
    std::lock_guard lock(stateMutex);
    // A given dispatcher replaces the remembered one, while one that was found only fills a gap.
    // After a call with A, a call with null therefore still uses A. The test is made under the
    // lock, since another thread may have filled the gap during the search.
    if (given || !cachedThreadDispatcher) cachedThreadDispatcher = candidate;
    return given || cachedThreadDispatcher ? cachedThreadDispatcher : immediate.Handle();
}

Base::Task<> StartPoolDelay(Base::TimeSpan delay, const Base::CancellationToken& token) {
    // Tested before the length, so a zero delay with a canceled token is canceled and does not
    // succeed.
    if (token.IsCancellationRequested()) return Base::CanceledTask();
    return delay > Base::TimeSpan::Zero() ? Base::ThreadPool::Delay(delay, token) : Base::CompletedTask();
}

/// Counts the ends of a set of tasks.
class Tally {
public:
    // The count must equal the number of calls to `Count` that will follow; the outcome is decided
    // by the call that brings it to zero.
    explicit Tally(std::size_t count) : _unfinished(count) {}

    const Base::Task<>& Outcome() const { return _source.GetTask(); }

    void Count(const Base::Task<>& finished) {
        {
            std::lock_guard lock(_mutex);
            if (finished.IsFaulted()) _errors.push_back(finished.Error());
            _canceled |= finished.IsCanceled();
            // Only the last end gets past this line: with three tasks the count goes 2, 1, 0, and
            // the third caller goes on. Nobody changes the fields after that, so they are read
            // without the lock, and callbacks on the outcome do not run under it.
            if (--_unfinished > 0) return;
        }
        // Errors outrank cancellation: one failed and one canceled task give a failed outcome with
        // one error.
        if (!_errors.empty()) {
            _source.TrySetExceptions(_errors);
        } else if (_canceled) {
            _source.TrySetCanceled();
        } else {
            _source.TrySetResult();
        }
    }

private:
    const Base::TaskCompletionSource<> _source;
    std::mutex _mutex;
    std::size_t _unfinished;
    std::vector<std::exception_ptr> _errors;
    bool _canceled = false;
};

/// Calls the operation of that name and signature. Without it, or without an engine, the result is none.
template <class Signature, class... Args>
auto HandOffToEngineTaskUtil(std::string_view methodName, Args&&... args) {
    const auto method = EngineClasses::Find<Signature>(EngineClasses::TaskUtilName, methodName);
    const bool canCall = method && EngineClasses::IsEngineRunning();
    if constexpr (std::is_void_v<typename decltype(method)::result_type>) {
        if (canCall) method(std::forward<Args>(args)...);
    } else {
        // An operation that itself returns an optional is not wrapped twice, because
        // `std::optional` deduced from an optional keeps its type.
        return canCall ? std::optional(method(std::forward<Args>(args)...)) : std::nullopt;
    }
}

/// An operation that turns a task and a time-out into something to wait on.
template <class Waiting>
using WaitForTask = std::optional<Waiting>(Base::Task<>, std::optional<Base::TimeSpan>);

}  // namespace

Base::Task<> Delay(Base::TimeSpan delay, const Base::CancellationToken& cancellationToken,
                   Util::ThreadDispatcherBase* threadDispatcher) {
    const Base::TaskCompletionSource<> source;
    const auto deliver = [source, chosen = ChooseDispatcher(threadDispatcher)](const Base::Task<>& elapsed) {
        // A delay must not come back to life on the successor of a dispatcher that is gone.
        if (!chosen) return;
        // A delay started on A ends on B if B was given to another delay meanwhile. The chosen one
        // serves when none is remembered, as with the last resort.
        const Util::DispatcherHandle latest = CachedDispatcher();
        (latest ? latest : chosen).Invoke([=] { KTaskExtensions::MarshalResults(source, elapsed); });
    };
    // A delay of zero is already complete here, so the callback runs at once, but the result still
    // goes through the dispatcher.
    StartPoolDelay(delay, cancellationToken).OnComplete(deliver);
    return source.GetTask();
}

Base::Task<> Delay(Base::TimeSpan delay, Util::ThreadDispatcherBase* threadDispatcher) {
    return Delay(delay, {}, threadDispatcher);
}

Base::Task<> WhenAll(const std::vector<Base::Task<>>& tasks) {
    // With no tasks nothing would ever be counted, and the outcome would stay pending.
    if (tasks.empty()) return Base::CompletedTask();
    const auto tally = std::make_shared<Tally>(tasks.size());
    for (const Base::Task<>& task : tasks) {
        task.OnComplete([tally](const Base::Task<>& finished) { tally->Count(finished); });
    }
    return tally->Outcome();
}

std::shared_ptr<TaskLock> Detail::ExclusiveLock(const std::string& id) {
    std::unique_lock lock(stateMutex);
    // Swept before counting, so that ids whose jobs have ended do not use up the limit.
    std::erase_if(exclusiveTasks, [](const auto& entry) { return entry.second.expired(); });
    const std::size_t count = exclusiveTasks.size();
    // A registered id passes even at the limit: with 256 busy ids, another job for one of them is
    // queued, while a new id throws.
    if (count >= MaxExclusiveTasks && !exclusiveTasks.contains(id)) {
        lock.unlock();
        const std::string message = Base::Format("Too many exclusive tasks are created {0}", count);
        ErrorHandling::Preconditions::True(false, message);
        throw Base::InvalidOperationException(message);
    }
    std::weak_ptr<TaskLock>& registered = exclusiveTasks[id];
    // Asked again despite the sweep, because the last holder can let go without taking the mutex.
    if (auto busy = registered.lock()) return busy;
    const auto fresh = std::make_shared<TaskLock>();
    registered = fresh;
    // The table does not own the lock, so the caller must hold it until its job has ended.
    return fresh;
}

void Cleanup() {
    HandOffToEngineTaskUtil<void()>("Cleanup");
    std::lock_guard lock(stateMutex);
    // An id used again after this gets a new lock, so its new jobs do not wait for those still
    // queued on the old one.
    exclusiveTasks.clear();
}

std::optional<Engine::RoutineHandle> ToEngineCoroutine(Base::Task<> task, std::optional<Base::TimeSpan> timeout) {
    return HandOffToEngineTaskUtil<WaitForTask<Engine::RoutineHandle>>("ToEngineCoroutine", std::move(task), timeout);
}

std::optional<Engine::Routine> ToEngineCoroutineInternal(Base::Task<> task, std::optional<Base::TimeSpan> timeout) {
    return HandOffToEngineTaskUtil<WaitForTask<Engine::Routine>>("ToEngineCoroutineInternal", std::move(task), timeout);
}

void PumpEngineCoroutines() {
    HandOffToEngineTaskUtil<void()>("PumpEngineCoroutines");
}

std::optional<Base::Task<>> RunEngineCoroutine(Engine::Routine routine) {
    using Run = Base::Task<>(Engine::Routine, const Base::CancellationToken&);
    return HandOffToEngineTaskUtil<Run>("RunEngineCoroutine", std::move(routine), Base::CancellationToken());
}

}  // namespace Korvane::Core::Tasks::TaskUtil

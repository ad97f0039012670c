/*
 * Holds the state that all handles to a task share and moves it once from pending to ended.
 * Completion stores the outcome under the state's mutex, then wakes waiting threads and runs the
 * continuations with the mutex released. Asking for a result waits first, then throws if the task
 * was faulted or canceled.
 */
#include "base/Task.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/Exception.h"

namespace Base {

using Continuation = std::function<void(const Task<>&)>;

struct Detail::TaskState {
    // Address of the tag for the task's result type, compared but never read through.
    const void* ResultType = nullptr;
    std::mutex Mutex;
    std::condition_variable Completed;
    TaskStatus Status = TaskStatus::Pending;
    std::shared_ptr<void> Result;
    std::vector<std::exception_ptr> Errors;
    std::vector<Continuation> Continuations;
};

namespace {

void Run(const Continuation& continuation, const Task<>& task) {
    try {
        continuation(task);
    } catch (...) {
        // Whoever completes a task has nothing to do with its consumers' failures.
    }
}

}  // namespace

Task<>::Task(const void* resultType) : _state(std::make_shared<Detail::TaskState>()) {
    _state->ResultType = resultType;
}

TaskStatus Task<>::Status() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Status;
}

std::vector<std::exception_ptr> Task<>::Errors() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Errors;
}

std::exception_ptr Task<>::Error() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Errors.empty() ? nullptr : _state->Errors.front();
}

void Task<>::Wait() const {
    std::unique_lock lock(_state->Mutex);
    // The predicate is checked before sleeping and after each wake, so an ended task returns at
    // once and a spurious wake goes back to waiting.
    _state->Completed.wait(lock, [this] { return _state->Status != TaskStatus::Pending; });
}

bool Task<>::Wait(TimeSpan timeout) const {
    // A negative timeout becomes zero and only checks the status; a huge one is capped so that the
    // deadline cannot overflow.
    const TimeSpan bounded = std::clamp(timeout, TimeSpan::Zero(), TimeSpan::FromDays(365));
    std::unique_lock lock(_state->Mutex);
    // Ten ticks make a microsecond, and the division drops the rest: 25 ticks wait 2 microseconds.
    return _state->Completed.wait_for(lock, std::chrono::microseconds(bounded.Ticks() / 10),
                                      [this] { return _state->Status != TaskStatus::Pending; });
}

void Task<>::Result() const {
    Wait();
    if (IsFaulted()) std::rethrow_exception(Error());
    if (IsCanceled()) throw OperationCanceledException("The task was canceled.");
}

void Task<>::OnComplete(Continuation continuation) const {
    {
        std::lock_guard lock(_state->Mutex);
        if (_state->Status == TaskStatus::Pending) {
            _state->Continuations.push_back(std::move(continuation));
            return;
        }
    }
    // Runs after the lock is released, since the continuation may call Status or Errors, which
    // take the same mutex.
    Run(continuation, Task<>(*this));
}

bool Task<>::TryComplete(TaskStatus status, std::shared_ptr<void> result,
                         std::vector<std::exception_ptr> errors) const {
    // Result rethrows the first error, and rethrowing a null one is undefined, so it is refused
    // before anything changes.
    if (status == TaskStatus::Faulted && (errors.empty() || !errors.front())) {
        throw ArgumentException("A faulted task needs an error.");
    }
    const Task<> self = *this;  // A continuation, or a thread that wakes, may drop the handle we were called on.
    Detail::TaskState& state = *self._state;
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(state.Mutex);
        if (state.Status != TaskStatus::Pending) return false;
        state.Status = status;
        state.Result = std::move(result);
        state.Errors = std::move(errors);
        // Taking the list in the same locked step as the status change means a continuation is
        // either in it or sees an ended task and runs at once, so none is lost or run twice.
        continuations.swap(state.Continuations);
    }
    state.Completed.notify_all();
    for (const Continuation& continuation : continuations) Run(continuation, self);
    return true;
}

const void* Task<>::ErasedResult() const {
    // Returns only once the task has succeeded. The result is not written again after that, so it
    // is read without the lock.
    Result();
    return _state->Result.get();
}

bool Task<>::HasResultType(const void* resultType) const {
    return _state->ResultType == resultType;
}

void Detail::RequireFirstCompletion(bool completed) {
    if (!completed) throw InvalidOperationException("The task has already been completed.");
}

Task<> CompletedTask() {
    TaskCompletionSource<> source;
    source.SetResult();
    return source.GetTask();
}

}  // namespace Base

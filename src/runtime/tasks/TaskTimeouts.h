#pragma once

#include <functional>

#include "base/Cancellation.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "runtime/threading/ThreadDispatcherBase.h"

// Limits on waiting for a task. The task itself is never stopped, and a time-out comes on the dispatcher's thread.
namespace Korvane::Core::Tasks::KTaskExtensions {

namespace Detail {

using TimeoutAction = std::function<void(const Base::Task<>&, bool timedOut)>;

/// Calls `decide` once, for whichever comes first; the task wins a tie.
void Race(const Base::Task<>& task, Base::TimeSpan limit, Util::ThreadDispatcherBase* threadDispatcher,
          const Base::CancellationToken& forceTimeout, TimeoutAction decide);

Base::Task<> CallbackWithTimeout(const Base::Task<>& task, TimeoutAction action, Base::TimeSpan timeout,
                                 Util::ThreadDispatcherBase* threadDispatcher,
                                 const Base::CancellationToken& forceTimeout);

template <class T>
Base::Task<T> Typed(const Base::Task<>& task) {
    if constexpr (std::is_void_v<T>) {
        return task;
    } else {
        return *task.As<T>();
    }
}

}  // namespace Detail

/// Calls `action(task, timedOut)` once: when the task ends, the time is up or `forceTimeout` is canceled.
/// The returned task mirrors the task, is canceled by a time-out, and fails with what the action throws.
/// With a `timeout` of zero or less this is a plain `Callback`.
template <class T, class Action>
Base::Task<> CallbackWithTimeout(const Base::Task<T>& task, Action action, Base::TimeSpan timeout,
                                 Util::ThreadDispatcherBase* threadDispatcher,
                                 const Base::CancellationToken& forceTimeout = {}) {
    auto untyped = [action = std::move(action)](const Base::Task<>& watched, bool timedOut) mutable {
        action(Detail::Typed<T>(watched), timedOut);
    };
    return Detail::CallbackWithTimeout(task, std::move(untyped), timeout, threadDispatcher, forceTimeout);
}

/// Succeeds with the task itself if that ends in time, however it ends; else it is canceled.
template <class T>
Base::Task<Base::Task<T>> Timeout(const Base::Task<T>& task, Base::TimeSpan duration,
                                  Util::ThreadDispatcherBase* threadDispatcher) {
    const Base::TaskCompletionSource<Base::Task<T>> source;
    Detail::Race(task, duration, threadDispatcher, {}, [source](const Base::Task<>& watched, bool timedOut) {
        timedOut ? source.SetCanceled() : source.SetResult(Detail::Typed<T>(watched));
    });
    return source.GetTask();
}

}  // namespace Korvane::Core::Tasks::KTaskExtensions

#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "base/Exception.h"
#include "base/Task.h"

/// Chains work onto tasks. Every link runs on the thread that completes the task before it, or at once if that task has
/// already ended; nothing here changes threads.
///
/// A callback receives the finished task. It may return nothing, a value, or a task that the chain then follows, and
/// what it throws fails the returned task. Wrap it in `Owner::Guard` if it uses an object that may be gone by then.
namespace Korvane::Core::Tasks::KTaskExtensions {

namespace Detail {

template <class Returned>
struct Outcome {
    using Type = Returned;
};

template <Base::AnyTask Returned>
struct Outcome<Returned> {
    using Type = typename Returned::ResultType;
};

template <class Function, class... Args>
using ReturnOf = std::decay_t<std::invoke_result_t<Function&, const Args&...>>;

/// The result type of the task that stands for a call of `Function`.
template <class Function, class... Args>
using OutcomeOf = typename Outcome<ReturnOf<Function, Args...>>::Type;

/// A link without a value holds true, so that it can be copied into a source of bool.
template <class T>
using SourceFor = Base::TaskCompletionSource<std::conditional_t<std::is_void_v<T>, bool, T>>;

/// False, and nothing done, if the task succeeded.
template <class T>
bool ForwardFailure(const Base::TaskCompletionSource<T>& target, const Base::Task<>& task) {
    if (task.IsSucceeded()) return false;
    if (task.IsCanceled()) {
        target.TrySetCanceled();
    } else {
        target.TrySetException(task.Error());
    }
    return true;
}

template <class Source, class T>
void Follow(const Source& target, const Base::Task<T>& task) {
    task.OnComplete([target](const Base::Task<T>& finished) {
        if (ForwardFailure(target, finished)) return;
        if constexpr (std::is_void_v<T>) {
            target.TrySetResult(true);
        } else {
            target.TrySetResult(finished.Result());
        }
    });
}

/// Calls the function and lets what it returns or throws decide the target.
template <class Source, class Function, class... Args>
void CompleteFrom(const Source& target, Function& function, const Args&... args) {
    using Returned = ReturnOf<Function, Args...>;
    try {
        if constexpr (std::is_void_v<Returned>) {
            function(args...);
            target.TrySetResult(true);
        } else if constexpr (Base::AnyTask<Returned>) {
            Follow(target, function(args...));
        } else {
            target.TrySetResult(function(args...));
        }
    } catch (...) {
        target.TrySetException(std::current_exception());
    }
}

}  // namespace Detail

/// Copies the outcome of a finished task into a source that is still pending. Of several errors only the first is kept,
/// and a task without a `T` gives the default one.
template <class T>
void MarshalResults(const Base::TaskCompletionSource<T>& targetCompletionSource, const Base::Task<>& srcTask) {
    if (!srcTask.IsCompleted()) throw Base::InvalidOperationException("The source task was not completed");
    if (srcTask.IsCanceled()) return targetCompletionSource.SetCanceled();
    if (srcTask.IsFaulted()) return targetCompletionSource.SetException(srcTask.Error());
    if constexpr (!std::is_void_v<T>) {
        if (const auto typed = srcTask.As<T>()) return targetCompletionSource.SetResult(typed->Result());
    }
    if constexpr (std::is_void_v<T> || std::is_default_constructible_v<T>) {
        targetCompletionSource.SetResult();
    } else {
        throw Base::InvalidCastException("The source task has no result of the target's type.");
    }
}

/// Calls back however the task ends. The returned task reports only what the callback did.
template <class T, class Function, class U = Detail::OutcomeOf<Function, Base::Task<T>>>
Base::Task<U> Callback(const Base::Task<T>& task, Function function) {
    const Detail::SourceFor<U> source;
    task.OnComplete([source, function = std::move(function)](const Base::Task<T>& finished) mutable {
        Detail::CompleteFrom(source, function, finished);
    });
    return source.GetTask();
}

/// Calls back only on success; a cancellation, or the first error, passes on to the returned task.
template <class T, class Function, class U = Detail::OutcomeOf<Function, Base::Task<T>>>
Base::Task<U> CallbackOrForwardErrors(const Base::Task<T>& task, Function ranToCompletionFunction) {
    const Detail::SourceFor<U> source;
    task.OnComplete([source, function = std::move(ranToCompletionFunction)](const Base::Task<T>& finished) mutable {
        if (!Detail::ForwardFailure(source, finished)) Detail::CompleteFrom(source, function, finished);
    });
    return source.GetTask();
}

/// The same into the caller's source, unless the callback or someone else has completed that first.
template <class T, class U, class Function>
Base::Task<U> CallbackOrForwardErrors(const Base::Task<T>& task,
                                      const Base::TaskCompletionSource<U>& targetCompletionSource,
                                      Function ranToCompletionFunction) {
    Detail::Follow(targetCompletionSource, CallbackOrForwardErrors(task, std::move(ranToCompletionFunction)));
    return targetCompletionSource.GetTask();
}

/// Another name for `CallbackOrForwardErrors`.
template <class... Args>
auto CallbackAndForwardErrors(Args&&... args) {
    return CallbackOrForwardErrors(std::forward<Args>(args)...);
}

/// Follows the task that a task produces.
template <Base::AnyTask Inner>
Inner SynchronousUnwrap(const Base::Task<Inner>& task) {
    return CallbackOrForwardErrors(task, [](const Base::Task<Inner>& outer) { return outer.Result(); });
}

/// Like `Callback`, but a task that the function returns is the value, and is not followed.
template <class T, class Function, class U = Detail::ReturnOf<Function, Base::Task<T>>>
Base::Task<U> ContinueWithGeneric(const Base::Task<T>& task, Function continuationFunction) {
    const Base::TaskCompletionSource<U> source;
    task.OnComplete([source, function = std::move(continuationFunction)](const Base::Task<T>& finished) mutable {
        source.TrySetFrom([&] { return function(finished); });
    });
    return source.GetTask();
}

/// Blocks until the task has ended or the time is up, and never throws.
inline void SafeWait(const Base::Task<>& task, Base::TimeSpan timeout) {
    task.Wait(timeout);
}

}  // namespace Korvane::Core::Tasks::KTaskExtensions

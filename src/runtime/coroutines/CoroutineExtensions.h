#pragma once

#include "runtime/coroutines/CustomCoroutine.h"
#include "runtime/tasks/KTaskExtensions.h"

/// Each takes an enumerator or a routine, and gives the routine, so that calls can be nested.
namespace Korvane::Core::CustomCoroutines::CoroutineExtensions {

template <class Coroutine>
CoroutinePtr SetTimeout(Coroutine coroutine, float time) {
    const CoroutinePtr wrapped = CustomCoroutine::Wrap(std::move(coroutine));
    wrapped->SetTimeout(time);
    return wrapped;
}

template <class E, class Coroutine, class Handler>
CoroutinePtr TryCatch(Coroutine coroutine, Handler handler) {
    return CustomCoroutine::Wrap(std::move(coroutine))->template TryCatch<E>(std::move(handler));
}

template <class Coroutine, class Handler>
CoroutinePtr OnTimeout(Coroutine coroutine, float time, Handler callback) {
    return TryCatch<CoroutineTimeoutException>(SetTimeout(std::move(coroutine), time), std::move(callback));
}

template <class Coroutine>
CoroutinePtr Finally(Coroutine coroutine, std::function<void()> function) {
    return CustomCoroutine::Wrap(std::move(coroutine))->Finally(std::move(function));
}

template <class Coroutine>
CoroutinePtr OnFinished(Coroutine coroutine, std::function<void(std::exception_ptr)> function) {
    return CustomCoroutine::Wrap(std::move(coroutine))->OnFinished(std::move(function));
}

/// Succeeds once the task has ended, however it ends.
inline Base::Task<> IgnoreExceptions(const Base::Task<>& task) {
    return Tasks::KTaskExtensions::Callback(task, [](const Base::Task<>&) {});
}

}  // namespace Korvane::Core::CustomCoroutines::CoroutineExtensions

#pragma once

#include <string_view>

#include "core/results/Result.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Core::KLogger {
class Logger;
}

// The continuations that are named for logging. Like the library's loggers they write nothing, so the logger (which may
// be null) and the message only say what a failure would be reported as.
namespace Korvane::Core::Tasks::KTaskExtensions {

/// `CallbackOrForwardErrors`, with or without a target.
template <class T, class... Rest>
auto CallbackOrLogErrors(const Base::Task<T>& task, const KLogger::Logger*, std::string_view /*loggedIfErrors*/,
                         Rest&&... targetAndCallback) {
    return CallbackOrForwardErrors(task, std::forward<Rest>(targetAndCallback)...);
}

/// Mirrors the task. If its value is a result, that result's error counts as checked.
template <class T>
Base::Task<T> LogIfAnyErrors(const Base::Task<T>& task, const KLogger::Logger* logger,
                             std::string_view loggedIfErrors) {
    return CallbackOrLogErrors(task, logger, loggedIfErrors, [](const Base::Task<T>& finished) {
        if constexpr (ErrorHandling::AnyResult<T>) finished.Result().PreventUncheckedError();
        return finished;
    });
}

/// Calls back only when the task's result is a success too; the returned task says whether it did.
template <ErrorHandling::AnyResult T, class Function>
Base::Task<bool> CallbackOrLogIfUnsuccessful(const Base::Task<T>& task, const KLogger::Logger* logger,
                                             std::string_view loggedIfErrors, Function successfulFunction) {
    auto callIfSuccessful = [function = std::move(successfulFunction)](const Base::Task<T>& finished) {
        if (!finished.Result().IsSuccessful()) return Base::TaskFromResult(false);
        return CallbackOrForwardErrors(Callback(finished, function), [](const Base::Task<>&) { return true; });
    };
    return CallbackOrLogErrors(task, logger, loggedIfErrors, std::move(callIfSuccessful));
}

/// The same into the caller's source, unless someone has completed that first.
template <ErrorHandling::AnyResult T, class Function>
Base::Task<bool> CallbackOrLogIfUnsuccessful(const Base::Task<T>& task, const KLogger::Logger* logger,
                                             std::string_view loggedIfErrors,
                                             const Base::TaskCompletionSource<bool>& targetCompletionSource,
                                             Function successfulFunction) {
    Detail::Follow(targetCompletionSource,
                   CallbackOrLogIfUnsuccessful(task, logger, loggedIfErrors, std::move(successfulFunction)));
    return targetCompletionSource.GetTask();
}

}  // namespace Korvane::Core::Tasks::KTaskExtensions

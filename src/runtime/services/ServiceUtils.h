#pragma once

#include <concepts>
#include <type_traits>

#include "runtime/services/ErrorHeaders.h"
#include "runtime/services/ServiceClientResult.h"
#include "runtime/tasks/KTaskExtensions.h"

/// Turns the outcome of a service request into the caller's own result.
/// `successResult` is given the response's value, and what it throws becomes an error result.
namespace Korvane::Kdk::Services::Common::ServiceUtils {

/// Whether the inner error is a web request's that failed for lack of a network, rather than for an answer.
bool IsNetworkConnectionProblemOrInternetIsUnreachable(const Core::ErrorHandling::ErrorInfo<>& errorInfo);

/// `errorResult` takes the `ErrorInfo<>` and, if it wants, whether the request is retryable.
template <class TContent, class OnSuccess, class OnError>
auto ExtractResponse(const ServiceClientResult<TContent>& content, OnSuccess successResult, OnError errorResult)
    -> std::invoke_result_t<OnSuccess&, const TContent&> {
    using Info = Core::ErrorHandling::ErrorInfo<>;
    const auto fail = [&](const Info& error, bool isRetryable) {
        if constexpr (std::invocable<OnError&, const Info&, bool>) {
            return errorResult(error, isRetryable);
        } else {
            return errorResult(error);
        }
    };
    if (!content.IsSuccessful()) return fail(*content.ErrorInfo(), content.IsRetryable());
    try {
        return successResult(content.ResponseValue());
    } catch (...) {
        return fail(Info(nullptr, "Unexpected response.", std::nullopt, std::current_exception()), false);
    }
}

/// `errorResult` takes an `ErrorInfo<TError>`, which the response's error headers decide through the table.
template <class TContent, class TError, class OnSuccess, class OnError>
auto ExtractResponse(const ServiceClientResult<TContent>& content, const ErrorTable<TError>& errors,
                     TError unknownError, TError internalError, OnSuccess successResult, OnError errorResult)
    -> std::invoke_result_t<OnSuccess&, const TContent&> {
    using Info = Core::ErrorHandling::ErrorInfo<TError>;
    if (content.IsSuccessful()) {
        try {
            return successResult(content.ResponseValue());
        } catch (...) {
            return errorResult(Info(unknownError, "Unexpected response.", std::nullopt, std::current_exception()));
        }
    }
    const TransportErrorInfo& cause = *content.ErrorInfo();
    if (!content.Response()) return errorResult(Info(internalError, "No response.", cause));
    const ErrorHeaders headers(*content.Response());
    if (const auto known = headers.FindIn(errors)) return errorResult(Info(*known, headers.Message));
    if (!headers.IsEmpty() && !IsNetworkConnectionProblemOrInternetIsUnreachable(cause)) {
        return errorResult(Info(unknownError, headers.Message));
    }
    return errorResult(Info(internalError, cause.Message(), cause));
}

/// Says that nobody will look at the error of the task's result.
template <Core::ErrorHandling::AnyResult TResult>
void IgnoreErrors(const Base::Task<TResult>& task) {
    task.OnComplete([](const Base::Task<TResult>& finished) {
        if (finished.IsSucceeded()) finished.Result().PreventUncheckedError();
    });
}

template <Core::ErrorHandling::AnyResult TResult>
void DiscardErrors(const Base::Task<TResult>& task) {
    IgnoreErrors(task);
}

}  // namespace Korvane::Kdk::Services::Common::ServiceUtils

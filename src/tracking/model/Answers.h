#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "tracking/model/TrackResults.h"

/// The failures with which a service answers at once, for any of its kinds of result.

namespace Korvane::Kdk::Services::Track::Answers {

inline constexpr const char* PreconditionFailed = "Precondition failed";

/// A failure that is not retryable. Results without an error type of their own take `cause` as their error value;
/// the others take it as their inner error, and also carry the exception.
template <class TResult>
Base::Task<TResult> Failure(std::string message, Core::ErrorHandling::ErrorObject cause = {},
                            std::exception_ptr exception = nullptr) {
    if constexpr (requires { typename TResult::ErrorType; }) {
        typename TResult::ErrorType error;
        if constexpr (std::same_as<decltype(error), TrackEventError>) error = TrackEventError::UnknownTrackEventError;
        Core::ErrorHandling::OptionalErrorInfo<> inner;
        if (cause) inner.emplace(std::move(cause), std::nullopt);
        return Base::TaskFromResult(TResult::Error(error, std::move(message), std::move(inner), exception));
    } else if constexpr (std::same_as<TResult, Result<>>) {
        return Base::TaskFromResult(Result<>::Error(std::move(cause), std::move(message)));
    } else {
        return Base::TaskFromResult(TResult(ErrorInfo<>(std::move(cause), std::move(message))));
    }
}

/// What the operation answers, or a failure with the message if it throws.
template <class Operation>
auto Catching(const char* message, Operation operation) -> std::invoke_result_t<Operation&> {
    try {
        return operation();
    } catch (...) {
        return Failure<typename std::invoke_result_t<Operation&>::ResultType>(message, {}, std::current_exception());
    }
}

}  // namespace Korvane::Kdk::Services::Track::Answers

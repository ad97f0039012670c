#pragma once

#include <functional>
#include <type_traits>

#include "core/results/Result.h"

/// Combinators of results. Each marks the error of its input as checked.
namespace Korvane::Core::ErrorHandling::ResultExtensions {

/// A failure gives a new failure that shares the error record.
template <class TSuccess, class TError, class Mapper>
auto Map(const Result<TSuccess, TError>& result, Mapper mapper) {
    using Mapped = Result<std::decay_t<std::invoke_result_t<Mapper&, const TSuccess&>>, TError>;
    if (!result.IsSuccessful()) return Mapped::Error(*result.ErrorInfo());
    return Mapped::Success(std::invoke(mapper, result.SuccessValue()));
}

/// Only the error value is carried over, not its message, inner error or exception.
template <class TSuccess, class TError, class Mapper>
auto MapError(const Result<TSuccess, TError>& result, Mapper mapper) {
    using Mapped = Result<TSuccess, std::decay_t<std::invoke_result_t<Mapper&, const TError&>>>;
    if (result.IsSuccessful()) return Mapped::Success(result.SuccessValue());
    return Mapped::Error(std::invoke(mapper, result.ErrorValue()));
}

template <class TSuccess, class TError>
auto Match(const Result<TSuccess, TError>& result, auto onSuccess, auto onError) {
    return result.IsSuccessful() ? onSuccess(result.SuccessValue()) : onError(result.ErrorValue());
}

template <class TSuccess, class TError>
TSuccess SuccessOrDefault(const Result<TSuccess, TError>& result) {
    return result.GetValueOrDefaultOnError();
}

template <class TSuccess, class TError>
TSuccess SuccessOrElse(const Result<TSuccess, TError>& result, std::type_identity_t<TSuccess> other) {
    return result.IsSuccessful() ? result.SuccessValue() : other;
}

template <class TSuccess, class TError>
TSuccess SuccessOrThrow(const Result<TSuccess, TError>& result) {
    if (!result.IsSuccessful()) throw Base::Exception("Result was not successful.");
    return result.SuccessValue();
}

template <AnyResult TResult>
TResult And(const TResult& result, const TResult& other) {
    return result.IsSuccessful() ? other : result;
}

template <AnyResult TResult>
TResult Or(const TResult& result, const TResult& other) {
    return result.IsSuccessful() ? result : other;
}

}  // namespace Korvane::Core::ErrorHandling::ResultExtensions

namespace Korvane::Core::ErrorHandling::ResultHelper {

/// Says that a failure is dropped on purpose.
template <AnyResult TResult>
TResult DropErrors(TResult result) {
    result.PreventUncheckedError();
    return result;
}

}  // namespace Korvane::Core::ErrorHandling::ResultHelper

#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Exception.h"
#include "core/results/ErrorInfo.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::ErrorHandling {

/// The outcome of a fallible operation: `Result<>`, `Result<TError>` or `Result<TSuccess, TError>`, each derived from
/// the one before. Results are cheap values; copies share the flag that says whether anyone looked at the error.
template <class... Types>
class Result;

struct ResultEventArgs;
struct UncheckedErrorEventArgs;

template <class T>
concept AnyResult = std::derived_from<T, Result<>>;

namespace Detail {

/// What a result answers, after a failed precondition, when it is asked for the value that it does not hold.
template <class T>
const T& DefaultValue() {
    if constexpr (std::default_initializable<T>) {
        static const T value{};
        return value;
    } else {
        throw Base::InvalidOperationException("The result does not hold that value.");
    }
}

}  // namespace Detail

/// A success, or a failure with its error record.
template <>
class Result<> {
public:
    Result(const Result&) = default;
    Result& operator=(const Result&) = default;
    virtual ~Result() = default;

    static Result Success() { return {}; }
    static Result Error(ErrorObject error, std::optional<std::string> message = {}, OptionalErrorInfo<> innerError = {},
                        std::exception_ptr exception = nullptr);
    static Result Error(ErrorHandling::ErrorInfo<> errorInfo) { return Result(std::move(errorInfo)); }

    // These mark the error as checked.
    bool IsSuccessful() const;
    const OptionalErrorInfo<>& ErrorInfo() const;
    /// Asking a success fails a precondition.
    const ErrorObject& ErrorValue() const;
    void PreventUncheckedError() const { *_errorChecked = true; }
    void DiscardErrors() const { PreventUncheckedError(); }

    // These leave the mark alone.
    bool PeekSuccessful() const { return !_errorInfo; }
    const OptionalErrorInfo<>& PeekErrorInfo() const { return _errorInfo; }
    bool IsErrorChecked() const { return *_errorChecked; }
    virtual std::string ToString() const;

    const Result& ResetErrorCheck() const;

    /// Raised on the creating thread for every new failure, and never for a copy.
    static Base::Event<const ResultEventArgs&>& AnyError();

    /// A debugging aid: while it is on, every new result is kept until the list is drained.
    static bool TrackAllResults();
    static void SetTrackAllResults(bool track);
    /// Raises `UncheckedError` for each of the results that is a failure nobody looked at.
    static std::vector<Result> DrainTrackedResults();
    static Base::Event<const UncheckedErrorEventArgs&>& UncheckedError();

protected:
    Result();
    explicit Result(ErrorHandling::ErrorInfo<> errorInfo);

private:
    OptionalErrorInfo<> _errorInfo;
    std::shared_ptr<std::atomic<bool>> _errorChecked = std::make_shared<std::atomic<bool>>(false);
};

/// A failure that has just been made.
struct ResultEventArgs {
    ErrorHandling::Result<> Result;
};

/// A failure that nobody looked at, and where it was made.
struct UncheckedErrorEventArgs {
    std::string ToString() const;

    ErrorHandling::Result<> Result;
    std::string StackTrace;
};

/// A success, or a failure with an error value of a known type.
template <class TError>
class Result<TError> : public Result<> {
public:
    using ErrorType = TError;

    static Result Success() { return {}; }
    static Result Error(const TError& error, std::optional<std::string> message = {},
                        OptionalErrorInfo<> innerError = {}, std::exception_ptr exception = nullptr) {
        return Error(ErrorHandling::ErrorInfo<TError>(error, std::move(message), std::move(innerError), exception));
    }
    static Result Error(ErrorHandling::ErrorInfo<TError> errorInfo) { return Result(std::move(errorInfo)); }

    const OptionalErrorInfo<TError>& ErrorInfo() const {
        PreventUncheckedError();
        return _error;
    }

    const TError& ErrorValue() const {
        return Preconditions::False(PeekSuccessful()) ? ErrorInfo()->Error() : Detail::DefaultValue<TError>();
    }

    const Result& ResetErrorCheck() const { return static_cast<const Result&>(Result<>::ResetErrorCheck()); }

protected:
    Result() = default;
    explicit Result(ErrorHandling::ErrorInfo<TError> errorInfo) : Result<>(errorInfo), _error(std::move(errorInfo)) {}

private:
    OptionalErrorInfo<TError> _error;
};

/// A success with a value, or a failure with an error value of a known type.
template <class TSuccess, class TError>
class Result<TSuccess, TError> : public Result<TError> {
public:
    using SuccessType = TSuccess;

    static Result Success(TSuccess value) { return Result(std::move(value)); }
    static Result Error(const TError& error, std::optional<std::string> message = {},
                        OptionalErrorInfo<> innerError = {}, std::exception_ptr exception = nullptr) {
        return Error(ErrorHandling::ErrorInfo<TError>(error, std::move(message), std::move(innerError), exception));
    }
    static Result Error(ErrorHandling::ErrorInfo<TError> errorInfo) { return Result(std::move(errorInfo)); }

    /// Asking a failure fails a precondition. It never marks the error as checked.
    const TSuccess& SuccessValue() const {
        return Preconditions::True(this->PeekSuccessful()) ? *_value : Detail::DefaultValue<TSuccess>();
    }

    TSuccess GetValueOrDefaultOnError() const { return this->IsSuccessful() ? *_value : TSuccess{}; }

    const Result& ResetErrorCheck() const { return static_cast<const Result&>(Result<>::ResetErrorCheck()); }

    std::string ToString() const override {
        if (!_value) return Result<>::ToString();
        return Base::Format("Success: {0}", Util::StringUtil::ToStringInvariant(*_value));
    }

protected:
    explicit Result(TSuccess value) : _value(std::move(value)) {}
    explicit Result(ErrorHandling::ErrorInfo<TError> errorInfo) : Result<TError>(std::move(errorInfo)) {}

private:
    std::optional<TSuccess> _value;
};

}  // namespace Korvane::Core::ErrorHandling

#pragma once

#include <any>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/util/StringUtil.h"

namespace Korvane::Core::ErrorHandling {

/// An error value of any type, with its text; it may also be empty.
class ErrorObject {
public:
    ErrorObject() = default;
    ErrorObject(std::nullptr_t) {}
    ErrorObject(std::nullopt_t) {}
    ErrorObject(const char* text) : ErrorObject(std::string(text)) {}
    /// An optional is refused: it is nearly always an error record that was meant to be unwrapped.
    template <class T>
    requires(!requires(const T& value) { value.has_value(); }) ErrorObject(const T& value)
        : _value(value), _text(Util::StringUtil::ToStringInvariant(value)) {}

    explicit operator bool() const { return _value.has_value(); }

    /// The value if it is of exactly this type, else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }

    const std::string& ToString() const { return _text; }

private:
    std::any _value;
    std::string _text;
};

template <class TError = void>
class ErrorInfo;

template <class TError = void>
using OptionalErrorInfo = std::optional<ErrorInfo<TError>>;

/// The immutable record of a failure. Copies share it, and only they are equal.
template <>
class ErrorInfo<void> {
public:
    /// Without a message, the text of the error, else of the inner error, else of the exception is used.
    ErrorInfo(ErrorObject error, std::optional<std::string> message);
    ErrorInfo(ErrorObject error, std::optional<std::string> message, OptionalErrorInfo<> innerError,
              std::exception_ptr exception = nullptr);

    const ErrorObject& Error() const;
    const std::string& Message() const;
    const std::exception_ptr& Exception() const;
    const OptionalErrorInfo<>& InnerError() const;

    std::string ToString() const;

    bool operator==(const ErrorInfo&) const = default;

private:
    struct Record;

    std::shared_ptr<const Record> _record;
};

/// A failure whose error value has a known type. It adds no state, so it converts to `ErrorInfo<>` without loss.
template <class TError>
class ErrorInfo : public ErrorInfo<> {
public:
    explicit ErrorInfo(const TError& error, std::optional<std::string> message = {},
                       OptionalErrorInfo<> innerError = {}, std::exception_ptr exception = nullptr)
        : ErrorInfo<>(error, std::move(message), std::move(innerError), std::move(exception)) {}

    const TError& Error() const { return *ErrorInfo<>::Error().template As<TError>(); }
};

}  // namespace Korvane::Core::ErrorHandling

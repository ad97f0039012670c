#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Base {

/// The root of the project's exceptions.
struct Exception : std::runtime_error {
    using runtime_error::runtime_error;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct FormatException : Exception {
    using Exception::Exception;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct NotSupportedException : Exception {
    using Exception::Exception;
};

struct OperationCanceledException : Exception {
    using Exception::Exception;
};

struct OverflowException : Exception {
    using Exception::Exception;
};

struct TimeoutException : Exception {
    using Exception::Exception;
};

/// A failed file operation; the message ends with the system's text for `errorNumber`.
struct IOException : Exception {
    IOException(const std::string& action, int errorNumber);

    [[nodiscard]] bool IsDiskFull() const;

    int ErrorNumber;
};

[[nodiscard]] std::string MessageOf(const std::exception_ptr& error);

/// The name of the exception's class, with its namespaces.
[[nodiscard]] std::string QualifiedTypeNameOf(const std::exception_ptr& error);

/// The name of the exception's class, without its namespaces.
[[nodiscard]] std::string TypeNameOf(const std::exception_ptr& error);

/// "TypeName: message".
[[nodiscard]] std::string Describe(const std::exception_ptr& error);

}  // namespace Base

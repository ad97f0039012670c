#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/logging/PrintUtil.h"

namespace Korvane::Core::KLogger {

/// One argument of a log message: a value, an exception or a function that gives a text. It is printed only if needed.
class Substitution {
public:
    Substitution(std::exception_ptr error) : _error(error), _print([error] { return Base::Describe(error); }) {}

    template <class T>
    Substitution(T value) {
        if constexpr (Util::Nothing<T>) {
            _print = [] { return std::string(); };
        } else if constexpr (std::invocable<const T&>) {
            _print = std::move(value);
        } else {
            _print = [value = std::move(value)] { return PrintUtil::ConvertToString(value); };
        }
    }

    /// Null unless the argument is an exception.
    const std::exception_ptr& Error() const { return _error; }
    std::string ToString() const { return _print(); }

private:
    std::exception_ptr _error;
    std::function<std::string()> _print;
};

}  // namespace Korvane::Core::KLogger

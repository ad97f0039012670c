#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "base/Exception.h"

namespace Base {

/// Several failures in one, such as all the errors of a task.
struct AggregateException : Exception {
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions)
        : Exception("Several operations failed."), InnerExceptions(std::move(innerExceptions)) {}

    std::vector<std::exception_ptr> InnerExceptions;
};

}  // namespace Base

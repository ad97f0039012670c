/*
 * Defines the interface through which the registry owns appenders and loggers write to them; the
 * virtual destructor allows deletion through it.
 */
#pragma once

#include <exception>
#include <string>

#include "core/logging/LogLevel.h"

namespace Korvane::Core::KLogger {

/// A sink for log messages.
class IAppender {
public:
    virtual ~IAppender() = default;

    virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                              std::exception_ptr error) = 0;
};

}  // namespace Korvane::Core::KLogger

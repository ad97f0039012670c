#pragma once

#include <exception>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "core/logging/LogLevel.h"

namespace Korvane::Core::KLogger {

class Logger;

/// One message on its way from a logger to the appenders.
struct LogMessage {
    const KLogger::Logger* Logger = nullptr;
    LogLevel Level = LogLevel::Trace;
    std::string Name;
    std::string Message;
    std::exception_ptr Exception;
    std::optional<std::string> LogStackTrace;
    Base::DateTime TimeOccurred;
};

}  // namespace Korvane::Core::KLogger

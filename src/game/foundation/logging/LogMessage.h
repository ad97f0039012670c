#pragma once

#include <string>

#include "base/Enum.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Systems::Logging {

NAMED_ENUM(LogLevel, Debug, Warn, Error, Info);

/// One record of the log.
struct LogMessage {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    /// The local time at which the record was made.
    std::string Date;

    /// The record's line in a log file.
    std::string ToString() const { return Date + " | " + Base::EnumName(Level).front() + " | " + Message; }
};

}  // namespace Skerrow::Systems::Logging

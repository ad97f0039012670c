#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Regex.h"
#include "core/logging/LogLevel.h"

namespace Korvane::Core::KLogger {

/// One rule that turns appenders on from its level up, or off from its level down, for the loggers that it matches.
struct LogConfig {
    /// A malformed pattern throws; in safe mode it is reported instead, and gives a rule that matches nothing.
    LogConfig(bool enable, LogLevel level, std::string_view pattern, const std::set<std::string>& appenders,
              std::set<std::string> playerIds = {}, bool safeMode = false);

    /// Reads a line such as "|enable|Info|.*|console|id1,id2", whose first character separates the fields.
    /// None for a line with too few of them; throws for a bad level or pattern.
    static std::optional<LogConfig> Parse(std::string_view line);

    /// Keys differ by more than case and surrounding blanks.
    static std::string NormalizeKey(std::string_view key);

    bool AppliesTo(std::string_view name, LogLevel level, const std::optional<std::string>& playerId) const;

    bool Enable = false;
    LogLevel Level = LogLevel::Trace;
    Base::Regex Pattern{R"([^\s\S])"};
    std::set<std::string> Appenders;
    std::set<std::string> PlayerIds;  ///< Empty for a rule that holds for every player.
};

}  // namespace Korvane::Core::KLogger

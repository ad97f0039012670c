/*
 * Rebuilds a log entry from the two parts of a stored line, the fields and the level.
 */
#include "analytics/log/LogJobSerializer.h"

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Log {

std::optional<LogEntry> LogJobSerializer::Deserialize(std::string_view data, std::string_view additional) const {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.False(data.empty(), "string.IsNullOrEmpty(source)");
    checks.False(additional.empty(), "string.IsNullOrEmpty(level)");
    // Both parts are checked before this test, so neither failure hides the other. Empty parts
    // give no entry, while data that is not a JSON object makes Parse throw.
    if (!checks) return std::nullopt;
    return LogEntry::Parse(data, std::string(additional));
}

}  // namespace Korvane::Kdk::Services::Log

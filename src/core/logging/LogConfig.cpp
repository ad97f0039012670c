/*
 * Parses a line into a rule and decides whether that rule covers a given logger, level and player.
 * The line is cut into fields, the fields into lists, and the constructor compiles the pattern and
 * normalizes the appender keys.
 */
#include "core/logging/LogConfig.h"

#include <vector>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/host/Console.h"

namespace Korvane::Core::KLogger {
namespace {

// These are positions within a line, so their order is part of the format.
enum Field : std::size_t { EnableField, LevelField, PatternField, AppendersField, PlayerIdsField };

std::vector<std::string_view> SplitFields(std::string_view line) {
    const std::string_view separator = Base::FirstCodePoints(line, 1);
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        // Each round drops one separator and takes the text up to the next:
        // "|enable|Info|.*|console" gives four fields. The separator may be several bytes long,
        // and it cannot occur within a field, not even in the pattern.
        line.remove_prefix(separator.size());
        fields.push_back(line.substr(0, line.find(separator)));
        line.remove_prefix(fields.back().size());
    }
    return fields;
}

std::set<std::string> SplitList(std::string_view field) {
    std::set<std::string> items;
    for (const std::string_view item : Base::Split(field, ',')) items.emplace(Base::Trim(item));
    return items;
}

}  // namespace

LogConfig::LogConfig(bool enable, LogLevel level, std::string_view pattern, const std::set<std::string>& appenders,
                     std::set<std::string> playerIds, bool safeMode) {
    try {
        // The pattern comes first, so that a failure in safe mode leaves the other members at
        // their defaults.
        Pattern = Base::Regex(pattern);
    } catch (const Base::ArgumentException& error) {
        if (!safeMode) throw;
        Engine::Console::Error(Base::Format(
            "Error while creating LogConfig instance: {0} Default empty log config was created.", error.what()));
        return;
    }
    Enable = enable;
    Level = level;
    // Registered keys are normalized the same way, which lets the mask query compare them exactly.
    for (const std::string& key : appenders) Appenders.insert(NormalizeKey(key));
    PlayerIds = std::move(playerIds);
}

std::optional<LogConfig> LogConfig::Parse(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // Four fields are required; the player ids may be missing, and anything after them is ignored.
    if (fields.size() <= AppendersField) return std::nullopt;

    const std::optional<LogLevel> level = Base::ParseEnum<LogLevel>(fields[LevelField], true);
    if (!level) throw Base::FormatException(Base::Format("'{0}' is not a log level.", fields[LevelField]));
    // Any word other than "enable" makes a rule that turns appenders off.
    return LogConfig(Base::EqualsIgnoreCase(fields[EnableField], "enable"), *level, fields[PatternField],
                     SplitList(fields[AppendersField]),
                     fields.size() > PlayerIdsField ? SplitList(fields[PlayerIdsField]) : std::set<std::string>());
}

std::string LogConfig::NormalizeKey(std::string_view key) {
    return Base::ToLower(Base::Trim(key));
}

bool LogConfig::AppliesTo(std::string_view name, LogLevel level, const std::optional<std::string>& playerId) const {
    // A rule limited to certain players does not apply while no player id is set.
    const bool coversPlayer = PlayerIds.empty() || (playerId && PlayerIds.contains(*playerId));
    // At Warn, an enabling rule covers Warn and Error, and a disabling one covers Trace up to
    // Warn.
    const bool coversLevel = Enable ? level >= Level : level <= Level;
    return coversPlayer && coversLevel && Pattern.IsMatch(name);
}

}  // namespace Korvane::Core::KLogger

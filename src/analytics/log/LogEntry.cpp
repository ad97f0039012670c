/*
 * Builds a log entry, reads it from JSON, and writes it as the line that a file queue stores.
 */
#include "analytics/log/LogEntry.h"

#include "base/Exception.h"
#include "core/json/Json.h"
#include "core/results/Preconditions.h"

namespace Korvane::Kdk::Services::Log {

namespace Json = Core::JsonUtil::Json;

LogEntry::LogEntry(std::string level, LogFields entry) {
    if (!Core::ErrorHandling::Preconditions::False(level.empty(), "string.IsNullOrEmpty(level)")) return;
    Level = std::move(level);
    Entry = std::move(entry);
}

LogEntry LogEntry::Parse(std::string_view source, std::string level) {
    const Base::Value json = Json::Deserialize(source);
    const auto* object = json.As<Base::Dictionary>();
    if (!object) throw Base::FormatException("A log entry must be a JSON object.");

    LogFields fields;
    // The key is kept even when its value is not: "a":"x" and "b":5 become a="x" and b=null.
    for (const auto& [key, value] : *object) fields[key] = value.As<std::string>() ? value : Base::Value();
    return {std::move(level), std::move(fields)};
}

std::string LogEntry::SerializeData() const {
    // Level "info" with the field a="x" gives {"a":"x"},info. Equality compares this text, so the
    // order of the fields counts.
    return Json::Serialize(Entry) + "," + Level;
}

}  // namespace Korvane::Kdk::Services::Log

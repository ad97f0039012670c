#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace Korvane::Kdk::Services::Log {

/// Texts by name, in the order in which they were set.
using LogFields = Base::Dictionary;

/// One line of the remote log.
struct LogEntry {
    /// An empty level fails a precondition and leaves the entry empty.
    LogEntry(std::string level, LogFields entry);

    /// Reads the fields from a JSON object, where a member that is no text becomes null. Throws for any other JSON.
    static LogEntry Parse(std::string_view source, std::string level);

    /// The fields as a JSON object, a comma and the level.
    std::string SerializeData() const;

    bool operator==(const LogEntry& other) const { return SerializeData() == other.SerializeData(); }

    std::string Level;
    LogFields Entry;
};

using LogEntryList = std::vector<LogEntry>;

}  // namespace Korvane::Kdk::Services::Log

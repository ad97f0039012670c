#pragma once

#include "analytics/log/LogEntry.h"
#include "tracking/queues/IJobSerializer.h"

namespace Korvane::Kdk::Services::Log {

/// A log entry as a line of a file queue, and back.
class LogJobSerializer final : public Common::IJobSerializer<LogEntry> {
public:
    std::string Serialize(const LogEntry& entry) const override { return entry.SerializeData(); }
    std::optional<LogEntry> Deserialize(std::string_view data, std::string_view additional) const override;
};

}  // namespace Korvane::Kdk::Services::Log

#pragma once

#include <deque>
#include <mutex>

#include "platform/StandIn.h"
#include "platform/analytics/IAppAnalyticsSdk.h"

namespace Platform {

/// Keeps the events, and the latest lines of the crash log, in memory.
class DesktopAppAnalyticsSdk final : public IAppAnalyticsSdk, private StandIn {
public:
    struct LoggedEvent {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    DependencyStatus Dependencies = DependencyStatus::Available;

    std::vector<LoggedEvent> Events;
    std::vector<std::string> CrashLog() const;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(std::string name, AnalyticsParameters parameters = {}) override;
    void LogToCrashReport(const std::string& line) override;

private:
    mutable std::mutex _crashLogMutex;
    std::deque<std::string> _crashLog;
};

}  // namespace Platform

#include "platform/analytics/DesktopAppAnalyticsSdk.h"

namespace Platform {

namespace {

constexpr std::size_t MostCrashLogLines = 500;

}  // namespace

void DesktopAppAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Later([this, onChecked] { onChecked(Dependencies); });
}

void DesktopAppAnalyticsSdk::LogEvent(std::string name, AnalyticsParameters parameters) {
    Events.push_back({std::move(name), std::move(parameters)});
}

void DesktopAppAnalyticsSdk::LogToCrashReport(const std::string& line) {
    const std::lock_guard lock(_crashLogMutex);
    _crashLog.push_back(line);
    if (_crashLog.size() > MostCrashLogLines) _crashLog.pop_front();
}

std::vector<std::string> DesktopAppAnalyticsSdk::CrashLog() const {
    const std::lock_guard lock(_crashLogMutex);
    return {_crashLog.begin(), _crashLog.end()};
}

}  // namespace Platform

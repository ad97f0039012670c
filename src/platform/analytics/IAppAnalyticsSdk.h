#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Enum.h"

namespace Platform {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther);

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// The app-analytics SDK and its crash reporter.
class IAppAnalyticsSdk {
public:
    virtual ~IAppAnalyticsSdk() = default;

    /// Answers on the main thread, on a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(std::string name, AnalyticsParameters parameters = {}) = 0;
    /// Adds a line to those that would go with a crash report. Any thread may call it.
    virtual void LogToCrashReport(const std::string& line) = 0;
};

}  // namespace Platform

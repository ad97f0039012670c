#pragma once

#include <optional>
#include <string>

#include "core/device/DeviceKinds.h"

namespace Korvane::Metrics::Analytics::Adapters {

/// What every record for the log facade says about the game and the device.
struct LogBuilderBase {
    std::string Category;
    std::string GamePhase;
    std::string AppVersion;
    double MemoryUsageMB = 0;
    std::optional<std::string> SessionId;
    std::optional<std::string> DeviceModel;
    std::optional<Core::Platform::ClientId> ClientId;
    std::optional<double> DeviceMemoryMB;
    std::optional<std::string> CarrierName;
};

/// One statistic over a number of samples.
struct LogPerformanceBuilder : LogBuilderBase {
    double FrameTime = 0;
    int NumberOfSamples = 0;
};

/// A wait, in seconds.
struct LogLoadTimeBuilder : LogBuilderBase {
    double LoadTime = 0;
};

/// A crash, and how many seconds the session had lasted.
struct LogCrashBuilder : LogBuilderBase {
    std::string CrashInfo;
    double SessionDuration = 0;
};

}  // namespace Korvane::Metrics::Analytics::Adapters

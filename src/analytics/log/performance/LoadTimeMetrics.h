#pragma once

#include "analytics/log/performance/DeviceMetrics.h"

namespace Korvane::Kdk::Services::Log {

/// What the metrics of a wait share.
struct PerformanceMetricWithLoadTime : PerformanceMetricWithDeviceInfo {
    Base::Dictionary ToJson() const override;

    MetricField DefconId;
    MetricField LoadDataType;
    MetricField LoadTimeMS;
    MetricField SkillLevel;
};

/// The wait until everything was loaded.
struct PerformanceMetricComplete final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "complete"; }
};

/// The wait until the first click.
struct PerformanceMetricFirstClick final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "first_click"; }
};

/// The wait until the game took input.
struct PerformanceMetricInteractive final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "interactive"; }
};

/// The wait for the lobby.
struct PerformanceMetricLobby final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "lobby"; }
};

/// The wait for a level.
struct PerformanceMetricLevel final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "level"; }
    Base::Dictionary ToJson() const override;

    MetricField LevelId;
    MetricField Sequence;
};

/// The wait until the game took input, with the frame times and memory meanwhile.
struct PerformanceMetricLoadToInteractive final : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "load_to_interactive"; }
    Base::Dictionary ToJson() const override;

    MetricField AvgFrameTime;
    MetricField MaxFrameTime;
    MetricField MemUsage;
    MetricField Defcon;
};

}  // namespace Korvane::Kdk::Services::Log

#pragma once

#include "analytics/log/performance/IPerformanceMetric.h"

namespace Korvane::Kdk::Services::Log {

/// What the metrics that name their device share.
struct PerformanceMetricWithDeviceInfo : IPerformanceMetric {
    Base::Dictionary ToJson() const override;

    MetricField BuildId;
    MetricField DeviceManufacturer;
    MetricField DeviceMemoryMB;
    MetricField DeviceModel;
    MetricField DeviceSKU;
    MetricField DeviceType;
    MetricField NetworkCarrier;
    MetricField ErrorCount;
    MetricField WarningCount;
    MetricField SessionId;
};

/// The device and its operating system.
struct PerformanceMetricDeviceInfo final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "device_info"; }
    Base::Dictionary ToJson() const override;

    MetricField OSVersion;
};

/// Frame times and memory from one level to the next.
struct PerformanceMetricBetweenLevels final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "between_levels"; }
    Base::Dictionary ToJson() const override;

    MetricField AvgFrameTime;
    MetricField Defcon;
    MetricField LevelId;
    MetricField MaxFrameTime;
    MetricField MemUsage;
};

/// Frame times and memory over the last minute.
struct PerformanceMetricLast60Seconds final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "last_60_seconds"; }
    Base::Dictionary ToJson() const override;

    MetricField AvgFrameTimeMS;
    MetricField Defcon;
    MetricField MaxFrameTimeMS;
    MetricField MemUsageMB;
    MetricField LevelId;  ///< Not sent.
};

/// Frame times and memory on the way to a game action.
struct PerformanceMetricToActivity final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "to_activity"; }
    Base::Dictionary ToJson() const override;

    MetricField AvgFrameTime;
    MetricField Defcon;
    MetricField GameActionId;
    MetricField MaxFrameTime;
    MetricField MemUsage;
};

/// How often frames stuttered during a game action.
struct PerformanceMetricStutterGameAction final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_game_action"; }
    Base::Dictionary ToJson() const override;

    MetricField GameActionId;
    MetricField StutterRate;
};

/// How often frames stuttered in the last minute.
struct PerformanceMetricStutterLast60Seconds final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_last_60_seconds"; }
    Base::Dictionary ToJson() const override;

    MetricField StutterRate;
};

/// How often frames stuttered during a level.
struct PerformanceMetricStutterLevel final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_level"; }
    Base::Dictionary ToJson() const override;

    MetricField LevelId;
    MetricField StutterRate;
};

/// How often frames stuttered before the game took input.
struct PerformanceMetricStutterLoadToInteractive final : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_load_to_interactive"; }
    Base::Dictionary ToJson() const override;

    MetricField StutterRate;
};

}  // namespace Korvane::Kdk::Services::Log

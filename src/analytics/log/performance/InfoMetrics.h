#pragma once

#include "analytics/log/performance/IPerformanceMetric.h"

namespace Korvane::Kdk::Services::Log {

/// The build that is running.
struct PerformanceMetricAppInfo final : IPerformanceMetric {
    std::string Metric() const override { return "app_info"; }
    Base::Dictionary ToJson() const override;

    MetricField AppBuildNumber;
    MetricField AppVersion;
    MetricField BuildId;
    MetricField GameSKU;
    MetricField SessionId;
};

/// How a session began.
struct PerformanceMetricSessionInfo final : IPerformanceMetric {
    std::string Metric() const override { return "session_info"; }
    Base::Dictionary ToJson() const override;

    MetricField NetworkConnection;
    MetricField ResumeType;
    MetricField SessionId;
};

/// The player has reached a level.
struct PerformanceMetricLevelUp final : IPerformanceMetric {
    std::string Metric() const override { return "level_up"; }
    Base::Dictionary ToJson() const override;

    MetricField LevelId;
    MetricField Timestamp;
};

/// The timing and size of one web request.
struct PerformanceMetricNetworkPerf final : IPerformanceMetric {
    std::string Metric() const override { return "network_perf"; }
    Base::Dictionary ToJson() const override;

    MetricField ConnTime;
    MetricField ConnType;
    MetricField DeviceModel;
    MetricField DeviceType;
    MetricField ReqContLength;
    MetricField ReqHost;
    MetricField ReqMethod;
    MetricField ReqSendTime;
    MetricField ReqUri;
    MetricField ResCompressed;
    MetricField ResContLength;
    MetricField ResStatus;
};

/// What is known of the player as a person.
struct PerformanceMetricDemographic final : IPerformanceMetric {
    std::string Metric() const override { return "demographic"; }
    Base::Dictionary ToJson() const override;

    MetricField AgeMax;
    MetricField AgeMin;
    MetricField Birthdate;
    MetricField City;
    MetricField Country;
    MetricField Email;
    MetricField EmailStatus;
    MetricField FirstName;
    MetricField Gender;
    MetricField IpCountry;
    MetricField LastName;
    MetricField Locale;
    MetricField Phone;
    MetricField PictureUrl;
    MetricField State;
    MetricField Timezone;
    MetricField UserName;
    MetricField Zip;
};

}  // namespace Korvane::Kdk::Services::Log

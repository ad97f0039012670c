#pragma once

#include <optional>
#include <string>

#include "analytics/metrics/AnalyticsTypes.h"
#include "analytics/metrics/adapters/Demographic.h"
#include "base/TimeSpan.h"

namespace Korvane::Metrics::Analytics {

namespace Adapters {
class LogServiceBase;
}
class UserAcquisitionAdapterBase;

/// Every tunable of the metrics library, made by a `Builder`. What it points to must outlive the package.
struct AnalyticsSettings {
    struct Builder;
    using TimeSpan = Base::TimeSpan;

    std::string AppId;
    std::string AppVersion;
    bool IsOffline = false;  ///< For the application alone; the service is told through `SetOfflineStatus`.
    Analytics::Environment Environment = Analytics::Environment::Development;
    UserAcquisitionAdapterBase* UserAcquisitionAdapter = nullptr;
    int ColdStartLoadTime = 0;     ///< The seconds that loading took before the service started.
    bool TrackNonCritical = true;  ///< The sampler's default answer.
    bool WasAlreadyInstalled = false;
    Adapters::LogServiceBase* LogServiceFacade = nullptr;  ///< Without one, every metric goes to tracking.
    bool LogServiceAnalyticsRequired = true;               ///< Whether that facade's own calls are measured.
    Analytics::Demographic Demographic;

    // Sessions, and the records that are repeated only now and then.
    TimeSpan NewSessionAfterInactivityTimeSpan = TimeSpan::FromMinutes(15);
    TimeSpan AutoSaveEndSessionAfterTimeSpan = TimeSpan::FromMinutes(1);
    TimeSpan BetweenLanguageLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenDemographicLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenNotificationLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenVisitLogTimeSpan = TimeSpan::FromHours(12);

    // Frame times. Here and below, a multiplier stretches its interval after each send.
    float LowFrameRateInMs = 1000.0f / 15;
    float FrameRateLimiterMultiplier = 2;
    TimeSpan SendFpsToBackendForHighFrameRatesTimeSpan = TimeSpan::FromSeconds(60);
    TimeSpan SendFpsToBackendForLowFrameRatesTimeSpan = TimeSpan::FromSeconds(15);
    int MaxFrameTimeStored = 250;  ///< The number of buckets, each a millisecond wide; 0 turns the statistics off.

    // Telemetry.
    TimeSpan DiscardRecordedEventTimeSpan = TimeSpan::FromMinutes(5);
    TimeSpan MissingCodeFlowTimeSpan = TimeSpan::FromMinutes(5);
    TimeSpan SendRecordedEventEveryTimeSpan = TimeSpan::FromSeconds(60);
    float SentRecordedEventLimiterMultiplier = 2;
    TimeSpan SendCodeFlowEveryTimeSpan = TimeSpan::FromSeconds(60);
    float SentCodeFlowLimiterMultiplier = 2;
    TimeSpan MaxRecordedEventTime = TimeSpan::FromMinutes(1);
    double RecordedEventTimePowerBase = 1.5;
    int TelemetryCodeFlowLimit = 500;
    int TelemetryRecordEventLimit = 500;
    TimeSpan TelemetryHeartBeatPeriod = TimeSpan::FromSeconds(1);

protected:
    AnalyticsSettings() = default;
};

/// Settings in the making.
struct AnalyticsSettings::Builder : AnalyticsSettings {
    Builder(std::string appId, std::string appVersion);
    explicit Builder(const AnalyticsSettings& settings) : AnalyticsSettings(settings) {}

    /// None when a value is out of range; each such value fails a precondition.
    std::optional<AnalyticsSettings> Build() const;
};

}  // namespace Korvane::Metrics::Analytics

#include "analytics/metrics/AnalyticsSettings.h"

#include "core/results/MultiPreconditions.h"

namespace Korvane::Metrics::Analytics {

AnalyticsSettings::Builder::Builder(std::string appId, std::string appVersion) {
    AppId = std::move(appId);
    AppVersion = std::move(appVersion);
}

std::optional<AnalyticsSettings> AnalyticsSettings::Builder::Build() const {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.True(ColdStartLoadTime >= 0, "ColdStartLoadTime >= 0");
    checks.True(LowFrameRateInMs >= 0, "LowFrameRateInMs >= 0");
    checks.True(FrameRateLimiterMultiplier > 0, "FrameRateLimiterMultiplier > 0");
    checks.True(MaxFrameTimeStored >= 0, "MaxFrameTimeStored >= 0");
    checks.True(SentRecordedEventLimiterMultiplier >= 0, "SentRecordedEventLimiterMultiplier >= 0");
    checks.True(SentCodeFlowLimiterMultiplier >= 0, "SentCodeFlowLimiterMultiplier >= 0");
    checks.True(RecordedEventTimePowerBase >= 0, "RecordedEventTimePowerBase >= 0");
    checks.True(TelemetryHeartBeatPeriod > TimeSpan::Zero(), "TelemetryHeartBeatPeriod > TimeSpan.Zero");
    if (!checks) return std::nullopt;
    return *this;
}

}  // namespace Korvane::Metrics::Analytics

#pragma once

namespace Korvane::Metrics::Analytics {

class AnalyticsHooksBase;
class AnalyticsTelemetryBase;

/// Lets a user-acquisition integration follow the analytics for as long as the service lives.
class UserAcquisitionAdapterBase {
public:
    virtual ~UserAcquisitionAdapterBase() = default;

    virtual void Bind(AnalyticsHooksBase& analyticsHooks, AnalyticsTelemetryBase& telemetry) = 0;
    virtual void Unbind(AnalyticsHooksBase& analyticsHooks) = 0;
};

}  // namespace Korvane::Metrics::Analytics

/*
 * Turns builders into named sets of JSON fields, checking them on the way. The base constructor
 * runs first, checks what all records share and fills in the name and the common fields; each
 * derived constructor then checks its own values and adds them. An empty _json is the only sign by
 * which a derived constructor learns that the base rejected the builder.
 */
#include "analytics/metrics/adapters/LogMetrics.h"

#include "core/results/MultiPreconditions.h"

namespace Korvane::Metrics::Analytics::Adapters {

using namespace Core::ErrorHandling;

LogMetricBase::LogMetricBase(std::string metricName, const LogBuilderBase& builder) {
    // All four checks run before the result is tested, so one builder can fail several of them at
    // once.
    MultiPreconditions checks;
    checks.False(builder.Category.empty(), "string.IsNullOrEmpty(builder.Category)");
    checks.False(builder.GamePhase.empty(), "string.IsNullOrEmpty(builder.GamePhase)");
    checks.False(builder.AppVersion.empty(), "string.IsNullOrEmpty(builder.AppVersion)");
    // Zero, the builder's default, passes. NaN fails like a negative number, since comparing it
    // with 0 gives false.
    checks.True(builder.MemoryUsageMB >= 0, "builder.MemoryUsageMB >= 0");
    // Returning here leaves both name and fields empty, but it doesn't stop the derived
    // constructor, whose body still runs.
    if (!checks) return;

    _metric = std::move(metricName);
    _json["category"] = builder.Category;
    _json["gamePhase"] = builder.GamePhase;
    _json["appVersion"] = builder.AppVersion;
    _json["memUsageMB"] = builder.MemoryUsageMB;
    // Assigned even when there is no session, unlike the optional values below, whose keys are
    // left out when absent.
    _json["sessionId"] = builder.SessionId;
    if (builder.DeviceModel) _json["deviceModel"] = builder.DeviceModel;
    if (builder.ClientId) _json["clientId"] = Base::EnumName(*builder.ClientId);
    if (builder.DeviceMemoryMB) _json["deviceMemoryMB"] = builder.DeviceMemoryMB;
    if (builder.CarrierName) _json["carrierName"] = builder.CarrierName;
}

LogPerformanceMetric::LogPerformanceMetric(const LogPerformanceBuilder& builder)
    : LogMetricBase("analytics_performance", builder) {
    MultiPreconditions checks;
    checks.True(builder.FrameTime >= 0, "builder.FrameTime >= 0");
    // A frame time of 0 is accepted but a count of 0 is not, so a builder left at its defaults is
    // rejected here.
    checks.True(builder.NumberOfSamples > 0, "builder.NumberOfSamples > 0");
    // Without the test for empty fields, a builder that the base rejected would still get these
    // two entries.
    if (!checks || _json.empty()) return;
    _json["frameTime"] = builder.FrameTime;
    _json["numberOfSamples"] = builder.NumberOfSamples;
}

LogLoadTimeMetric::LogLoadTimeMetric(const LogLoadTimeBuilder& builder)
    : LogMetricBase("analytics_load_time", builder) {
    // The precondition stands first, so the load time is checked even if the base has already
    // rejected the builder.
    if (!Preconditions::True(builder.LoadTime >= 0, "builder.LoadTime >= 0") || _json.empty()) return;
    _json["loadTime"] = builder.LoadTime;
}

LogCrashMetric::LogCrashMetric(const LogCrashBuilder& builder) : LogMetricBase("analytics_crash", builder) {
    if (!Preconditions::False(builder.CrashInfo.empty(), "string.IsNullOrEmpty(builder.CrashInfo)")) return;
    if (_json.empty()) return;
    _json["crashInfo"] = builder.CrashInfo;
    _json["sessionDuration"] = builder.SessionDuration;
}

}  // namespace Korvane::Metrics::Analytics::Adapters

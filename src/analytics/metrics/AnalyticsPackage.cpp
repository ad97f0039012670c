#include "analytics/metrics/AnalyticsPackage.h"

#include "analytics/metrics/service/AnalyticsService.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetry.h"

namespace Korvane::Metrics::Analytics {

namespace Preconditions = Core::ErrorHandling::Preconditions;

struct AnalyticsPackage::Members {
    SharedState State;
    Analytics::AnalyticsHooks Hooks{};
    Analytics::AnalyticsSampler Sampler{State.Settings.TrackNonCritical};
    Analytics::AnalyticsTelemetry Telemetry{State, Hooks};
    Analytics::AnalyticsService Service{State, Hooks, Sampler, Telemetry};
};

AnalyticsPackage::AnalyticsPackage(const std::optional<AnalyticsSettings>& settings,
                                   Adapters::TrackServiceBase& trackService, Core::Util::PreferencesBase& preferences) {
    if (!Preconditions::NotNull(settings, "settings")) return;
    _members = std::make_unique<Members>(SharedState{*settings, trackService, preferences});
}

AnalyticsPackage::~AnalyticsPackage() {
    Dispose();
}

AnalyticsServiceBase* AnalyticsPackage::AnalyticsService() {
    return CanGet(__func__) ? &_members->Service : nullptr;
}

AnalyticsHooksBase* AnalyticsPackage::AnalyticsHooks() {
    return CanGet(__func__) ? &_members->Hooks : nullptr;
}

AnalyticsSamplerBase* AnalyticsPackage::AnalyticsSampler() {
    return CanGet(__func__) ? &_members->Sampler : nullptr;
}

AnalyticsTelemetryBase* AnalyticsPackage::AnalyticsTelemetry() {
    return CanGet(__func__) ? &_members->Telemetry : nullptr;
}

void AnalyticsPackage::Dispose() {
    if (std::exchange(_disposed, true) || !_members) return;
    _members->Service.Dispose();
    _members->Telemetry.Dispose();
    _members->Sampler.Dispose();
    _members->Hooks.Dispose();
}

bool AnalyticsPackage::CanGet(std::string_view member) const {
    return Preconditions::False(_disposed, "AnalyticsPackage was already disposed when getting {0}", member) &&
           _members;
}

}  // namespace Korvane::Metrics::Analytics

#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "analytics/metrics/AnalyticsSettings.h"
#include "analytics/metrics/service/AnalyticsServiceBase.h"

namespace Korvane::Core::Util {
class PreferencesBase;
}

namespace Korvane::Metrics::Analytics {

namespace Adapters {
class TrackServiceBase;
}
class AnalyticsHooksBase;
class AnalyticsSamplerBase;
class AnalyticsTelemetryBase;

/// The way to the metrics library. Its getters give null when it could not be built, and once it is disposed.
class AnalyticsPackageBase {
public:
    virtual ~AnalyticsPackageBase() = default;

    virtual AnalyticsServiceBase* AnalyticsService() = 0;
    virtual AnalyticsHooksBase* AnalyticsHooks() = 0;
    virtual AnalyticsSamplerBase* AnalyticsSampler() = 0;
    virtual AnalyticsTelemetryBase* AnalyticsTelemetry() = 0;
    virtual void Dispose() = 0;
};

/// Builds and owns the metrics library.
class AnalyticsPackage final : public AnalyticsPackageBase {
public:
    /// Takes what `AnalyticsSettings::Builder::Build` gave; without settings the package stays empty.
    AnalyticsPackage(const std::optional<AnalyticsSettings>& settings, Adapters::TrackServiceBase& trackService,
                     Core::Util::PreferencesBase& preferences);
    ~AnalyticsPackage() override;

    AnalyticsServiceBase* AnalyticsService() override;
    AnalyticsHooksBase* AnalyticsHooks() override;
    AnalyticsSamplerBase* AnalyticsSampler() override;
    AnalyticsTelemetryBase* AnalyticsTelemetry() override;
    void Dispose() override;

private:
    struct Members;

    bool CanGet(std::string_view member) const;

    std::unique_ptr<Members> _members;
    bool _disposed = false;
};

}  // namespace Korvane::Metrics::Analytics

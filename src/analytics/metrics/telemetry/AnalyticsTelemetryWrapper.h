#pragma once

#include <string>

#include "analytics/metrics/telemetry/TelemetryData.h"
#include "base/Owner.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Metrics::Analytics {

/// Measures tasks, which must end on the main thread, without changing their outcome.
/// It must not outlive the telemetry; a task that outlives the wrapper goes unreported.
class AnalyticsTelemetryWrapper {
public:
    explicit AnalyticsTelemetryWrapper(AnalyticsTelemetryBase& analyticsTelemetry, std::string telemetryUserData = {})
        : _telemetry(analyticsTelemetry), _userData(std::move(telemetryUserData)) {}

    /// A task that ends like the given one, once that has been reported.
    template <Core::ErrorHandling::AnyResult TResult>
    Base::Task<TResult> WrapWithTelemetry(const std::string& methodId, const Base::Task<TResult>& task) {
        if (!_telemetry.IsActive()) return task;
        return EndTelemetryWithCallback(BeginTelemetry(_telemetry, methodId, _userData), task);
    }

    Base::Task<> WrapWithTelemetry(const std::string& methodId, const Base::Task<>& task) {
        const auto succeed = [](const Base::Task<>&) { return Core::ErrorHandling::Result<>::Success(); };
        return WrapWithTelemetry(methodId, Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(task, succeed));
    }

private:
    template <class TResult>
    Base::Task<TResult> EndTelemetryWithCallback(TelemetryData data, const Base::Task<TResult>& task) {
        const auto report = [this, data, lifetime = _reports.GetLifetime()](const Base::Task<TResult>& finished) {
            if (lifetime.IsAlive() && _telemetry.IsActive()) FinishTelemetry(_telemetry, finished, data);
            return finished;
        };
        return Core::Tasks::KTaskExtensions::Callback(task, report);
    }

    AnalyticsTelemetryBase& _telemetry;
    const std::string _userData;
    Base::Owner _reports;
};

}  // namespace Korvane::Metrics::Analytics

#pragma once

#include <string>

#include "analytics/metrics/telemetry/AnalyticsTelemetryBase.h"
#include "base/Task.h"
#include "core/results/Result.h"

namespace Korvane::Metrics::Analytics {

/// The two measurements of one asynchronous operation: how it ends, and how long it takes.
struct TelemetryData {
    Analytics::CodeFlowId CodeFlowId;
    Analytics::RecordedEventId RecordedEventId;
};

TelemetryData BeginTelemetry(AnalyticsTelemetryBase& telemetry, const std::string& methodId,
                             const std::string& userData);

/// Ends both measurements. `result` is what the task gave, and null when it gave nothing.
void FinishTelemetry(AnalyticsTelemetryBase& telemetry, Base::TaskStatus status,
                     const Core::ErrorHandling::Result<>* result, TelemetryData data);

template <Core::ErrorHandling::AnyResult TResult>
void FinishTelemetry(AnalyticsTelemetryBase& telemetry, const Base::Task<TResult>& task, TelemetryData data) {
    FinishTelemetry(telemetry, task.Status(), task.IsSucceeded() ? &task.Result() : nullptr, data);
}

}  // namespace Korvane::Metrics::Analytics

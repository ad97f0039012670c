/*
 * Starts a code flow and a recorded event together for one operation and later ends both, turning
 * the outcome into success or a short failure text.
 */
#include "analytics/metrics/telemetry/TelemetryData.h"

namespace Korvane::Metrics::Analytics {
namespace {

// A result, if there is one, decides alone, and the status is looked at only without one. A failed
// result with no error value reads "unknown".
std::string DescribeFailure(Base::TaskStatus status, const Core::ErrorHandling::Result<>* result) {
    if (result) return result->ErrorValue() ? result->ErrorValue().ToString() : "unknown";
    switch (status) {
        case Base::TaskStatus::Faulted: return "TaskFaulted";
        case Base::TaskStatus::Canceled: return "TaskCanceled";
        default: return "TaskNotCompleted";
    }
}

}  // namespace

TelemetryData BeginTelemetry(AnalyticsTelemetryBase& telemetry, const std::string& methodId,
                             const std::string& userData) {
    return {telemetry.BeginCodeFlow(methodId, userData), telemetry.BeginRecordedEvent(methodId, userData)};
}

void FinishTelemetry(AnalyticsTelemetryBase& telemetry, Base::TaskStatus status,
                     const Core::ErrorHandling::Result<>* result, TelemetryData data) {
    if (result && result->IsSuccessful()) {
        telemetry.EndCodeFlowWithSuccess(data.CodeFlowId, "success");
    } else {
        telemetry.EndCodeFlowWithFailure(data.CodeFlowId, DescribeFailure(status, result));
    }
    // Reached after success and failure alike, so failed operations are timed too.
    telemetry.EndRecordedEvent(data.RecordedEventId);
}

}  // namespace Korvane::Metrics::Analytics

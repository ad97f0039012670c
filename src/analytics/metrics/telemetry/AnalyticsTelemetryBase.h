#pragma once

#include <cstdint>
#include <string>

#include "base/TimeSpan.h"

namespace Korvane::Metrics::Analytics {

/// Names a measurement that has begun. It is false when the measurement could not begin.
template <class Kind>
struct TelemetryId {
    static constexpr std::uint32_t InvalidId = 0;
    static constexpr std::uint32_t FirstValidId = 1;

    explicit operator bool() const { return Id != InvalidId; }
    auto operator<=>(const TelemetryId&) const = default;

    TelemetryId Next() const { return {Id + 1 == InvalidId ? FirstValidId : Id + 1}; }

    std::uint32_t Id = InvalidId;
};

using RecordedEventId = TelemetryId<struct RecordedEventKind>;
using CodeFlowId = TelemetryId<struct CodeFlowKind>;

/// Measures the application's own operations: how long recorded events take, and how code flows end.
/// It belongs to the main thread. Nothing throws, and everything is refused unless it `IsActive`.
class AnalyticsTelemetryBase {
public:
    virtual ~AnalyticsTelemetryBase() = default;

    virtual RecordedEventId BeginRecordedEvent(const std::string& eventName, const std::string& eventUserData = {}) = 0;
    virtual bool EndRecordedEvent(RecordedEventId eventId) = 0;
    /// For a duration that was measured elsewhere.
    virtual bool OnRecordedEvent(const std::string& eventName, Base::TimeSpan eventDuration,
                                 const std::string& eventUserData = {}) = 0;

    virtual CodeFlowId BeginCodeFlow(const std::string& codeFlowName, const std::string& codeFlowUserData = {}) = 0;
    virtual bool EndCodeFlowWithSuccess(CodeFlowId codeFlowId, const std::string& codeFlowSuccessInfo = {}) = 0;
    virtual bool EndCodeFlowWithFailure(CodeFlowId codeFlowId, const std::string& codeFlowErrorInfo) = 0;

    /// From the application's start until its shutdown.
    virtual bool IsActive() const = 0;
    virtual void Dispose() = 0;
};

/// The telemetry as the service drives it.
class DefaultAnalyticsTelemetryBase : public AnalyticsTelemetryBase {
public:
    virtual void BeginProcessing() = 0;
    /// Gives up the measurements that have been open for too long.
    virtual void OnHeartBeat() = 0;
    virtual void OnAppPaused() = 0;
    virtual void OnAppResumed() = 0;
};

}  // namespace Korvane::Metrics::Analytics

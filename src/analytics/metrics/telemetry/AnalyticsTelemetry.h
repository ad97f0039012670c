#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/metrics/AnalyticsTypes.h"
#include "analytics/metrics/SendSchedule.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetryBase.h"
#include "analytics/metrics/telemetry/RecordedEventSamples.h"
#include "base/Owner.h"
#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Log {
template <class T>
struct LogEventArgs;
}

namespace Korvane::Metrics::Analytics {

class AnalyticsHooks;
struct SharedState;

/// Gathers durations and outcomes in bounded tables. They are sent when a new one arrives after the wait is over,
/// and never on a timer or at shutdown.
class AnalyticsTelemetry final : public DefaultAnalyticsTelemetryBase {
public:
    AnalyticsTelemetry(SharedState& sharedState, AnalyticsHooks& hooks);

    RecordedEventId BeginRecordedEvent(const std::string& eventName, const std::string& eventUserData) override;
    bool EndRecordedEvent(RecordedEventId eventId) override;
    bool OnRecordedEvent(const std::string& eventName, Base::TimeSpan eventDuration,
                         const std::string& eventUserData) override;

    CodeFlowId BeginCodeFlow(const std::string& codeFlowName, const std::string& codeFlowUserData) override;
    bool EndCodeFlowWithSuccess(CodeFlowId codeFlowId, const std::string& codeFlowSuccessInfo) override;
    bool EndCodeFlowWithFailure(CodeFlowId codeFlowId, const std::string& codeFlowErrorInfo) override;

    bool IsActive() const override;
    void Dispose() override;

    void BeginProcessing() override;
    void OnHeartBeat() override;
    void OnAppPaused() override;
    void OnAppResumed() override;

    /// The user data under which the log facade's calls are measured.
    const std::string& LogServiceUserData() const { return _logServiceUserData; }
    void SetLogServiceUserData(std::string userData) { _logServiceUserData = std::move(userData); }

private:
    /// What is measured, and where the game stood when the measurement began.
    struct Key {
        auto operator<=>(const Key&) const = default;

        GamePhase Phase{};
        std::string UserData;
        std::string Name;
        std::string NameUserData;
    };

    struct InitialRecordedEvent {
        /// Without the time spent in the background.
        Base::TimeSpan GetDuration(Base::TimeSpan now) const { return now - BeginTime - BackgroundedDuration; }

        Key What;
        Base::TimeSpan BeginTime;
        Base::TimeSpan PausedAt = BeginTime;  ///< One that begins in the background is paused from the start.
        Base::TimeSpan BackgroundedDuration;
    };

    struct InitialCodeFlow {
        Key What;
        Base::TimeSpan BeginTime;
    };

    struct OutcomeCount {
        CodeFlowState State{};
        std::string Info;
        int Count = 0;
    };

    /// In the order in which the outcomes first occurred.
    using CodeFlowRecords = std::vector<OutcomeCount>;

    Core::ErrorHandling::MultiPreconditions CheckActive(std::string_view operation) const;
    Key KeyFor(const std::string& name, const std::string& userData) const;
    Adapters::LogPerformanceBuilder BuilderFor(const Key& key) const;
    void LogCount(const std::string& counter, const Key& key, const Statistic& figure, int numberOfSamples) const;

    void Record(const Key& key, Base::TimeSpan duration);
    void SendRecordedEvents();
    void DiscardStaleRecordedEvents(Base::TimeSpan now);

    bool EndCodeFlow(CodeFlowId codeFlowId, CodeFlowState state, const std::string& info);
    void AddCodeFlow(const Key& key, CodeFlowState state, const std::string& info);
    void SendCodeFlowsIfDue();
    void SendCodeFlow(const Key& key, const CodeFlowRecords& records) const;
    void CountMissingCodeFlows(Base::TimeSpan now);

    template <class T>
    void BeginLog(const Kdk::Services::Log::LogEventArgs<T>& call);

    SharedState& _state;
    AnalyticsHooks& _hooks;

    RecordedEventId _lastEventId;
    std::map<RecordedEventId, InitialRecordedEvent> _begunRecordedEvents;
    std::map<Key, RecordedEventSamples> _recordedEventSamples;
    SendSchedule _recordedEventSchedule;

    CodeFlowId _lastCodeFlowId;
    std::map<CodeFlowId, InitialCodeFlow> _begunCodeFlows;
    std::map<Key, CodeFlowRecords> _codeFlowCounts;
    SendSchedule _codeFlowSchedule;

    Base::TimeSpan _lastHeartBeat = Base::Clock::Steady();
    std::string _logServiceUserData;
    bool _disposed = false;
    Base::Owner _logCalls;
};

}  // namespace Korvane::Metrics::Analytics

/*
 * Holds the common ground of the telemetry: its life cycle, the heartbeat, the correction for
 * pauses and the keys and builders for sending. Recorded events and code flows are measured
 * between the app's start and shutdown and refused outside it. When the settings ask for it, the
 * log facade's own calls are measured as well, from BeginLog to the completion of their task.
 */
#include "analytics/metrics/telemetry/AnalyticsTelemetry.h"

#include "analytics/metrics/Attempt.h"
#include "analytics/metrics/SharedState.h"
#include "analytics/metrics/adapters/LogServiceBase.h"
#include "analytics/metrics/telemetry/TelemetryData.h"

namespace Korvane::Metrics::Analytics {

AnalyticsTelemetry::AnalyticsTelemetry(SharedState& sharedState, AnalyticsHooks& hooks)
    : _state(sharedState), _hooks(hooks) {
    const Adapters::LogServiceBase* facade = _state.Settings.LogServiceFacade;
    if (!facade || !_state.Settings.LogServiceAnalyticsRequired) return;
    _logCalls.Follow(facade->BeginLog, [this](const auto& call) { BeginLog(call); });
    _logCalls.Follow(facade->BeginLogBatch, [this](const auto& call) { BeginLog(call); });
}

bool AnalyticsTelemetry::IsActive() const {
    return !_disposed && _state.HasStarted;
}

void AnalyticsTelemetry::Dispose() {
    if (std::exchange(_disposed, true)) return;
    if (_state.Settings.LogServiceFacade) _state.Settings.LogServiceFacade->ClearTelemetryEvents();
    // The followers and the completion handlers capture this, so they are tied to _logCalls and
    // cut here.
    _logCalls.CutTies();
}

void AnalyticsTelemetry::BeginProcessing() {
    _recordedEventSchedule.Restart();
    _codeFlowSchedule.Restart();
}

void AnalyticsTelemetry::OnHeartBeat() {
    const Base::TimeSpan now = Base::Clock::Steady();
    if (now - _lastHeartBeat < _state.Settings.TelemetryHeartBeatPeriod) return;
    // Set before the work, so that a failed attempt also waits a full period before the next.
    _lastHeartBeat = now;
    Attempt([&] {
        DiscardStaleRecordedEvents(now);
        CountMissingCodeFlows(now);
    });
}

void AnalyticsTelemetry::OnAppPaused() {
    // Code flows get no such mark, so time in the background counts towards their
    // MissingCodeFlowTimeSpan.
    for (auto& [id, begun] : _begunRecordedEvents) begun.PausedAt = Base::Clock::Steady();
}

void AnalyticsTelemetry::OnAppResumed() {
    // An event begun at 10 s, paused at 12 s, resumed at 20 s and ended at 25 s lasts 25 - 10 - 8
    // = 7 s.
    for (auto& [id, begun] : _begunRecordedEvents) begun.BackgroundedDuration += Base::Clock::Steady() - begun.PausedAt;
}

Core::ErrorHandling::MultiPreconditions AnalyticsTelemetry::CheckActive(std::string_view operation) const {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.False(_disposed, "AnalyticsTelemetry was already disposed when calling {0}()", operation);
    checks.True(_state.HasStarted);
    return checks;
}

// The phase and user data are taken when the measurement begins, so a later change of phase does
// not move it to another key.
AnalyticsTelemetry::Key AnalyticsTelemetry::KeyFor(const std::string& name, const std::string& userData) const {
    return {_state.CurrentGamePhase, _state.CurrentUserData, name, userData};
}

Adapters::LogPerformanceBuilder AnalyticsTelemetry::BuilderFor(const Key& key) const {
    Adapters::LogPerformanceBuilder builder;
    _state.FillBuilder(builder);
    if (!key.NameUserData.empty()) builder.GamePhase += "-" + key.NameUserData;
    return builder;
}

void AnalyticsTelemetry::LogCount(const std::string& counter, const Key& key, const Statistic& figure,
                                  int numberOfSamples) const {
    // The taxonomy has no field for the number of samples, so it travels as text in the family.
    Adapters::Taxonomy taxonomy{.Kingdom = key.Name,
                                .Phylum = SharedState::GetCurrentGamePhase(key.Phase, key.UserData),
                                .Class = figure.Name,
                                .Family = Base::ToString(numberOfSamples)};
    if (!key.NameUserData.empty()) taxonomy.Genus = key.NameUserData;
    // The fraction is cut off: a figure of 12.9 is sent as 12.
    _state.LogSessionCount(counter, Base::TruncateToInt<std::int64_t>(figure.Value), taxonomy);
}

template <class T>
void AnalyticsTelemetry::BeginLog(const Kdk::Services::Log::LogEventArgs<T>& call) {
    const TelemetryData data = BeginTelemetry(*this, call.MethodName, _logServiceUserData);
    // The data is copied into the handler because the task may complete after this method has
    // returned.
    call.LogTask.OnComplete(
        _logCalls.Guard([this, data](const Base::Task<T>& task) { FinishTelemetry(*this, task, data); }));
}

}  // namespace Korvane::Metrics::Analytics

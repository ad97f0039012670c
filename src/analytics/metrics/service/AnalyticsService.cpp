/*
 * Gives the service's operations their common ground: construction and disposal, the checks they
 * begin with and the heartbeat they end with. The checks build on one another, from not disposed,
 * to started, to a text being present, and `Perform` runs a body only if they hold. The heartbeat
 * records a potential end of the session at intervals and then passes the beat to the telemetry.
 */
#include "analytics/metrics/service/AnalyticsService.h"

#include "analytics/metrics/UserAcquisitionAdapterBase.h"

namespace Korvane::Metrics::Analytics {

// Members are initialised in the order the class declares them, so `_settings` must stay ahead of
// `_preferences`, which reads the application id through it.
AnalyticsService::AnalyticsService(SharedState& sharedState, AnalyticsHooks& hooks, AnalyticsSampler& sampler,
                                   DefaultAnalyticsTelemetryBase& telemetry)
    : _state(sharedState),
      _settings(sharedState.Settings),
      _track(sharedState.TrackServiceFacade),
      _hooks(hooks),
      _sampler(sampler),
      _telemetry(telemetry),
      _preferences(sharedState.Preferences, _settings.AppId) {
    if (_settings.UserAcquisitionAdapter) _settings.UserAcquisitionAdapter->Bind(hooks, telemetry);
    // With this flag set, `LogInstalled` finds the installation already noted and sends nothing.
    if (_settings.WasAlreadyInstalled) _preferences.Set(AnalyticsPreferences::Installed);
}

std::string AnalyticsService::SessionId() const {
    const bool isLive = Core::ErrorHandling::Preconditions::False(
        _disposed, "AnalyticsService was already disposed when getting SessionId");
    return isLive ? _state.SessionId : std::string();
}

void AnalyticsService::Dispose() {
    if (std::exchange(_disposed, true)) return;
    if (_settings.UserAcquisitionAdapter) _settings.UserAcquisitionAdapter->Unbind(_hooks);
}

bool AnalyticsService::SetOfflineStatus(bool isOffline) {
    if (!CheckRunning(__func__)) return false;
    _state.IsOffline = isOffline;
    return true;
}

bool AnalyticsService::OnHeartBeat() {
    // The start is tested first, so a heartbeat before it is refused before the disposal check can
    // report anything. The heartbeats that `Perform` runs go straight to `InternalHeartBeat` and
    // do not raise this hook.
    if (!_state.HasStarted || !CheckNotDisposed(__func__) || !InternalHeartBeat()) return false;
    _hooks.Raise(_hooks.HeartBeat);
    return true;
}

AnalyticsService::Checks AnalyticsService::CheckNotDisposed(std::string_view operation) const {
    Checks checks;
    checks.False(_disposed, "AnalyticsService was already disposed when calling {0}()", operation);
    return checks;
}

AnalyticsService::Checks AnalyticsService::CheckRunning(std::string_view operation) const {
    Checks checks = CheckNotDisposed(operation);
    checks.True(_state.HasStarted);
    return checks;
}

AnalyticsService::Checks AnalyticsService::CheckRunning(std::string_view operation, std::string_view name,
                                                        bool hasText) const {
    Checks checks = CheckRunning(operation);
    checks.True(hasText, "{0}() has been called with an empty or null {1}.", operation, name);
    return checks;
}

bool AnalyticsService::InternalHeartBeat() {
    // A hook's subscriber may have shut the service down.
    if (!Core::ErrorHandling::Preconditions::True(_state.HasStarted, "mSharedState.HasStarted")) return false;
    return Attempt([&] {
        if (Base::Clock::Steady() - _endRecordedAt >= _settings.AutoSaveEndSessionAfterTimeSpan)
            RecordPotentialEndOfSession(false);
        _telemetry.OnHeartBeat();
    });
}

bool AnalyticsService::IsDue(AnalyticsPreferences::Key lastSent, Base::TimeSpan interval) const {
    // A key without a stored time reads as `Min()`, so its record is due at once. With 1 May
    // stored and an interval of 7 days, it is due from 8 May on.
    return _preferences.GetTime(lastSent) + interval <= Base::Clock::UtcNow();
}

void AnalyticsService::ChangeState(GameState state) {
    _lastState = state;
    _lastStateTime = Base::Clock::UtcNow();
}

void AnalyticsService::RefreshAppLoadId(std::string_view action) {
    if (CheckRunning(__func__)) _track.RefreshAppLoadId(action, true);
}

}  // namespace Korvane::Metrics::Analytics

/*
 * Marks when the game becomes interactive and when it stops, and reports how long the load before
 * it took. The open load lives in _load: a cold start, a resume or OnStopInteractive opens it, a
 * pause banks its time so far in Accumulated, and OnStartInteractive hands it to SendLoadTime and
 * clears it. Time in the background is therefore left out.
 */
#include "analytics/metrics/adapters/LogServiceBase.h"
#include "analytics/metrics/service/AnalyticsService.h"

namespace Korvane::Metrics::Analytics {

bool AnalyticsService::OnStartInteractive(const std::string& userData) {
    if (!CheckRunning(__func__)) return false;
    // A repeated start is refused, except straight after a resume, when the load that the resume
    // opened still has to be sent.
    if (_isAppInteractive && _lastState != GameState::ResumedApp) return false;

    return Perform([&] {
        _state.CurrentUserData = userData;
        if (_load) SendLoadTime(*_load, userData);
        _load.reset();

        ChangeState(GameState::StartedInteractive);
        // While the flag is set, further starts leave the session's active time as it is.
        if (!_afterStartInteractive) _sessionActive = Base::Clock::UtcNow();
        _afterStartInteractive = true;
        _isAppInteractive = true;

        LogVisit();
        _hooks.Raise(_hooks.StartInteractive, {userData});
        RefreshAppLoadId("OnStartInteractive");
    });
}

bool AnalyticsService::OnStopInteractive() {
    Checks checks = CheckRunning(__func__);
    checks.True(_isAppInteractive, "OnStopInteractive() has been called, but OnStartInteractive() was not called.");
    return Perform(checks, [&] {
        // A load that a resume has already opened keeps its type and its time.
        if (!_load) _load = Load{LoadType::AfterStopInteractive, Base::Clock::UtcNow()};
        ChangeState(GameState::StoppedInteractive);
        _isAppInteractive = false;
        _hooks.Raise(_hooks.StopInteractive);
        RefreshAppLoadId("OnStopInteractive");
    });
}

void AnalyticsService::SendLoadTime(const Load& load, const std::string& userData) {
    constexpr std::array LoadTypeTexts{"cold_boot", "after_resume", "phase_transition"};
    // The enum value is the index, so the texts must stay in the order of LoadType.
    const char* type = LoadTypeTexts[static_cast<std::size_t>(load.Type)];

    // A load that ends in the background has had its last stretch counted by the pause.
    const Base::TimeSpan lastStretch = _appPaused ? Base::TimeSpan() : Base::Clock::UtcNow() - load.StretchStart;
    // A load that ran 3 s before a pause and 2 s since the resume gives 5 s.
    const double seconds = (load.Accumulated + lastStretch).TotalSeconds();

    if (_settings.LogServiceFacade) {
        Adapters::LogLoadTimeBuilder builder{{.Category = type}, seconds};
        _state.FillBuilder(builder);
        _settings.LogServiceFacade->LogLoadTime(builder);
    } else {
        _track.LogCount("performance", Base::RoundToInt<std::int64_t>(seconds),
                        {"load_time", "load_screen", "total_time", type, _settings.AppVersion}, userData);
    }
}

}  // namespace Korvane::Metrics::Analytics

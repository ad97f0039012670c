/*
 * Collects frame times per phase and user data and sends their statistics in batches.
 * `DoTrackFrameTime` checks a frame and adds it under its key; `AddFrameTime` also keeps a running
 * average over all the keys, which chooses how often the batch is sent. A send goes through the
 * whole map and then restarts that average.
 */
#include "analytics/metrics/service/AnalyticsService.h"

namespace Korvane::Metrics::Analytics {

bool AnalyticsService::DoTrackFrameTime(GamePhase phase, double frameTimeInMs, const std::string& userData) {
    if (!CheckRunning(__func__)) return false;

    Checks checks;
    checks.True(_settings.MaxFrameTimeStored >= 0, "mSharedState.Settings.MaxFrameTimeStored");
    checks.True(frameTimeInMs >= 0, "Passed frame time is negative.");
    // A limit of zero turns the tracking off: the call succeeds, but no sampler, hook or heartbeat
    // runs and the current user data stays as it was.
    if (checks && _settings.MaxFrameTimeStored == 0) return true;

    return Perform(checks, [&] {
        _state.CurrentUserData = userData;
        if (_sampler.ShouldTrackFrameTime(phase, userData)) AddFrameTime({phase, userData}, frameTimeInMs);
        _hooks.Raise(_hooks.TrackFrameTime, {phase, userData, frameTimeInMs});
    });
}

bool AnalyticsService::InternalDoTrackFrameTime(double frameTimeInMs) {
    return DoTrackFrameTime(_state.CurrentGamePhase, frameTimeInMs, _state.CurrentUserData);
}

void AnalyticsService::AddFrameTime(const FrameKey& key, double frameTimeInMs) {
    _totalFrameTimes.try_emplace(key, _settings.MaxFrameTimeStored).first->second.Add(frameTimeInMs);
    ++_numberOfPerfSamples;
    _accumulatedFrameTime += frameTimeInMs;

    // The figures are milliseconds, so a higher average means slower frames. Frames of 10 and 50
    // average 30, which is slow for a limit of 30 but not for 33. The count was raised above, so
    // it is never zero here.
    const bool isSlow = _accumulatedFrameTime / _numberOfPerfSamples >= _settings.LowFrameRateInMs;
    const Base::TimeSpan interval = isSlow ? _settings.SendFpsToBackendForLowFrameRatesTimeSpan
                                           : _settings.SendFpsToBackendForHighFrameRatesTimeSpan;
    if (_frameTimeSchedule.TakeIfDue(interval, _settings.FrameRateLimiterMultiplier)) CalculateFrameTimesAndSend();
}

void AnalyticsService::CalculateFrameTimesAndSend() {
    for (auto& [key, frames] : _totalFrameTimes) {
        const Statistics statistics = frames.TakeStatistics();
        // Keys stay in the map after a send, so one without new frames is skipped here.
        if (statistics.NumberOfSamples > 0) SendFrameTimes(key, statistics);
    }
    _numberOfPerfSamples = 0;
    _accumulatedFrameTime = 0;
}

// The figures are milliseconds, though their names say "fps".
void AnalyticsService::SendFrameTimes(const FrameKey& key, const Statistics& statistics) {
    if (_settings.LogServiceFacade) {
        Adapters::LogPerformanceBuilder builder;
        _state.FillBuilder(builder, key.Phase, key.UserData);
        return statistics.SendTo(*_settings.LogServiceFacade, builder, "fps_");
    }

    for (const Statistic& figure : statistics.Figures) {
        // An average of 16.7 is sent as 16 under "fps"; a figure named "max" would go under
        // "fps_max".
        _state.LogSessionCount("performance", Base::TruncateToInt<std::int64_t>(figure.Value),
                               {.Kingdom = figure.Name == "average" ? "fps" : "fps_" + figure.Name,
                                .Phylum = SharedState::GetCurrentGamePhase(key.Phase, key.UserData),
                                .Class = figure.Name,
                                .Family = Base::ToString(statistics.NumberOfSamples)});
    }
}

}  // namespace Korvane::Metrics::Analytics

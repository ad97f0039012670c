/*
 * Carries a play session through the app's start, pauses, resumes, renewals, crashes and shutdown,
 * and reports where sessions begin and end. _sessionStart, _sessionActive and the session id
 * describe the running session; SessionUntil turns them into a record, which
 * RecordPotentialEndOfSession stores as a possible end in case the process dies. The next
 * OnAppStarted reads that record and either goes on with the session or reports its end. Where one
 * session follows another, TrackSessionEnd has to run before TrackSessionStart, which replaces the
 * id.
 */
#include "analytics/metrics/adapters/LogServiceBase.h"
#include "analytics/metrics/service/AnalyticsService.h"
#include "base/Guid.h"
#include "core/PackageInfo.h"
#include "engine/host/Host.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Metrics::Analytics {
namespace {

constexpr const char* SessionCounter = "session";
constexpr const char* PackageVersionCounter = "package_version";
constexpr const char* EngineName = "native_engine";

// The integer division drops the fraction, so 2.9 s counts as 2.
std::int64_t WholeSeconds(Base::TimeSpan span) {
    return span.Ticks() / Base::TimeSpan::TicksPerSecond;
}

bool HasFacebookEmail() {
    Engine::Host* host = Engine::Host::Find();
    return host && !host->Preferences().GetString("FBEmail").empty();
}

}  // namespace

bool AnalyticsService::OnAppStarted() {
    Checks checks = CheckNotDisposed(__func__);
    checks.False(_state.HasStarted, "OnAppStarted() has been called twice.");
    if (!checks) return false;

    return Attempt([&] {
        const Base::DateTime now = Base::Clock::UtcNow();
        ChangeState(GameState::StartedApp);
        _state.HasStarted = true;
        _appPaused = false;  // The last shutdown may have come in the background.
        _subSessionStart = now;
        // Written on the first start and kept from then on.
        if (!_preferences.IsSet(AnalyticsPreferences::InstalledTime))
            _preferences.SetTime(AnalyticsPreferences::InstalledTime, now);

        // The stored record must be read before RecordPotentialEndOfSession below overwrites it. A
        // session that goes on keeps its start and id, and no new start is tracked for it.
        if (!ContinueOrEndPreviousSession(now)) {
            _sessionStart = now;
            TrackSessionStart(true);
            TrackPackageVersions();
        }
        RecordPotentialEndOfSession(true);

        // The configured time is credited in advance: with a ColdStartLoadTime of 4 s and 6 s from
        // here to the interactive start, 10 s are reported.
        _load = Load{LoadType::ColdBoot, now, Base::TimeSpan::FromSeconds(_settings.ColdStartLoadTime)};
        _frameTimeSchedule.Restart();
        _telemetry.BeginProcessing();
        _hooks.Raise(_hooks.AppStarted);
        // Listeners of the hook above run before this point, so the service is checked once more.
        if (CheckRunning("InitializeAppLoadId")) _track.InitializeAppLoadId("OnAppStarted", true);
    });
}

bool AnalyticsService::OnAppPaused() {
    // Refusing a second pause keeps the same stretch from being added to the load twice.
    if (!CheckRunning(__func__) || _appPaused) return false;
    return Perform([&] {
        const Base::DateTime now = Base::Clock::UtcNow();
        // Banks the stretch that ends here. SendLoadTime adds nothing to it while _appPaused is
        // set.
        if (_load) _load->Accumulated += now - _load->StretchStart;
        _telemetry.OnAppPaused();
        ChangeState(GameState::PausedApp);
        _appPaused = true;
        // Saved at once because a process in the background can be killed without a further call.
        // The next start then finds this moment as the end of the session.
        RecordPotentialEndOfSession(true);

        _subSessionEnd = now;
        _state.LogSessionCount(SessionCounter, WholeSeconds(now - _subSessionStart), {"backgrounded", "background"});
        RefreshAppLoadId("OnAppPaused");
        _hooks.Raise(_hooks.AppPaused);
        _track.SendImmediately();
    });
}

bool AnalyticsService::OnAppResumed() {
    if (!CheckRunning(__func__) || !_appPaused) return false;
    return Perform([&] {
        const Base::DateTime now = Base::Clock::UtcNow();
        _subSessionStart = now;
        _state.LogSessionCount(SessionCounter, WholeSeconds(now - _subSessionEnd), {"foregrounded", "warm_start"});
        // A load that was open at the pause keeps its type and banked time. In both cases the
        // stretch starts now, which leaves out the time in the background.
        if (!_load) _load = Load{LoadType::AfterResume};
        _load->StretchStart = now;
        _telemetry.OnAppResumed();

        // The limit itself counts as inactive: with a span of 10 minutes, a last state exactly 10
        // minutes old starts a new session. The old one ends at the last state's time, so the idle
        // time is not part of it.
        if (_lastStateTime + _settings.NewSessionAfterInactivityTimeSpan <= now) {
            // The new session keeps the old one's active time.
            TrackSessionEnd(SessionEnd::Background, SessionUntil(_lastStateTime));
            _sessionStart = now;
            TrackSessionStart(false);
        }
        // Replaces the record made at the pause, which may still carry the old session's id.
        RecordPotentialEndOfSession(true);
        ChangeState(GameState::ResumedApp);
        _appPaused = false;

        LogVisit();
        _hooks.Raise(_hooks.AppResumed);
        RefreshAppLoadId("OnAppResumed");
    });
}

bool AnalyticsService::OnAppShutdown() {
    if (!CheckRunning(__func__)) return false;
    return Attempt([&] {
        InternalHeartBeat();
        ChangeState(GameState::ShutDownApp);
        TrackSessionEnd(SessionEnd::NormalClose, SessionUntil(Base::Clock::UtcNow()));
        // Without the record the next start finds no open session and does not report this end a
        // second time.
        _preferences.DeletePreviousSession();
        _preferences.Save();
        RefreshAppLoadId("OnAppShutdown");

        // Lets OnAppStarted be accepted again. The id is cleared only now because the session end
        // above is reported under it.
        _state.HasStarted = false;
        _state.SessionId.clear();
        _hooks.Raise(_hooks.AppShutdown);
    });
}

bool AnalyticsService::OnRenewSession(bool isOffline) {
    Checks checks = CheckRunning(__func__);
    checks.True(_authenticatedSnid.has_value(),
                "OnRenewSession() has been called without calling OnUserAuthenticated() first.");
    return Perform(checks, [&] {
        const Base::DateTime now = Base::Clock::UtcNow();
        // The old session is closed while its start, its id and its offline state are still in
        // place; the lines below replace all three.
        TrackSessionEnd(SessionEnd::NormalClose, SessionUntil(now));
        _sessionStart = _sessionActive = now;
        _state.IsOffline = isOffline;
        TrackSessionStart(false);
        RecordPotentialEndOfSession(true);
        _hooks.Raise(_hooks.RenewSession, {isOffline});
        RefreshAppLoadId("OnRenewSession");
    });
}

bool AnalyticsService::OnCrash(const std::string& crashInfo) {
    if (!CheckNotDisposed(__func__)) return false;
    return Attempt([&] {
        const std::string info = crashInfo.empty() ? "None" : crashInfo;
        // A crash may be reported before a session has begun, and its duration is then zero.
        const auto duration = _sessionStart == ZeroUtcValue ? Base::TimeSpan() : Base::Clock::UtcNow() - _sessionStart;
        if (_settings.LogServiceFacade) {
            Adapters::LogCrashBuilder builder{{.Category = "crash"}, info, duration.TotalSeconds()};
            _state.FillBuilder(builder);
            _settings.LogServiceFacade->LogCrash(builder);
        } else {
            _track.LogCount("crash", WholeSeconds(duration), {.Kingdom = "error", .Genus = _settings.AppVersion}, info);
        }

        RecordPotentialEndOfSession(true);
        // A crash is accepted even when the app has not started, so the steps meant for a running
        // app are skipped then.
        if (_state.HasStarted) RefreshAppLoadId("OnCrash");
        _hooks.Raise(_hooks.Crash, {info});
        if (_state.HasStarted) InternalHeartBeat();
    });
}

/// Deals with the session that a killed process has left open; true when it goes on.
bool AnalyticsService::ContinueOrEndPreviousSession(Base::DateTime now) {
    const SessionRecord previous = _preferences.PreviousSession();
    // A record without an end or an id describes no session, and the caller starts a new one.
    if (previous.End == ZeroUtcValue || previous.Id.empty()) return false;

    // With a recorded end of 12:00 and a span of 10 minutes, a start at 12:09 goes on with the
    // session and one at 12:10 ends it. A record whose start is missing or not before its end
    // never goes on.
    const bool goesOn = previous.Start != ZeroUtcValue && previous.Start < previous.End &&
                        now < previous.End + _settings.NewSessionAfterInactivityTimeSpan;
    if (goesOn) {
        _sessionStart = previous.Start;
        _sessionActive = previous.Active;
        _state.SessionId = previous.Id;
    } else {
        // The end is reported with the record's own id and times, not with those of the session
        // about to start.
        TrackSessionEnd(SessionEnd::Background, previous);
    }
    _preferences.DeletePreviousSession();
    return goesOn;
}

SessionRecord AnalyticsService::SessionUntil(Base::DateTime end) const {
    return {_sessionStart, _sessionActive, end, _state.SessionId};
}

void AnalyticsService::TrackSessionStart(bool coldStart) {
    _state.SessionId = Base::NewGuid();
    Adapters::Taxonomy taxonomy{"started", coldStart ? "cold_start" : "warm_start"};
    if (HasFacebookEmail()) taxonomy.Family = "facebook";
    _state.LogSessionCount(SessionCounter, 1, taxonomy);
}

void AnalyticsService::TrackSessionEnd(SessionEnd how, const SessionRecord& session) {
    // A session whose times are missing or out of order is dropped whole, so neither of the two
    // entries below is sent.
    Checks checks;
    checks.True(session.Start != ZeroUtcValue, "startSessionUtc != ZeroUtcValue");
    checks.True(session.End != ZeroUtcValue, "endSessionUtc != ZeroUtcValue");
    checks.True(session.Start <= session.End, "startSessionUtc <= endSessionUtc");
    checks.True(session.Active <= session.End, "activeSessionUtc <= endSessionUtc");
    if (!checks) return;

    // The entry is stamped with the session's end, since a session left open by a killed process
    // is reported only at a later start.
    _track.LogCount(SessionCounter, WholeSeconds(session.End - session.Start),
                    {"ended", how == SessionEnd::NormalClose ? "cold_close" : "background"}, session.Id,
                    {.Time = session.End});
    // ZeroUtcValue means that the session never became active, which is sent as no time at all.
    const auto activeTime = session.Active == ZeroUtcValue ? std::nullopt : std::optional(session.Active);
    _track.LogSession(session.Start, session.End, activeTime, {_state.IsOffline ? "offline" : "online"}, session.Id);
}

// Each call moves the possible end forward to the present. Without save the new record is set in
// the preferences but not written out here.
void AnalyticsService::RecordPotentialEndOfSession(bool save) {
    _endRecordedAt = Base::Clock::Steady();
    _preferences.SetPreviousSession(SessionUntil(Base::Clock::UtcNow()));
    if (save) _preferences.Save();
}

void AnalyticsService::TrackPackageVersions() {
    const std::string reportedVersion = _preferences.GetText(AnalyticsPreferences::PackageTrackingAppVersion);
    // The packages are reported once for an app version. An empty version never matches, so they
    // are then reported on each call.
    if (!reportedVersion.empty() && reportedVersion == _settings.AppVersion) return;

    const std::string language(Kdk::Services::Track::TrackServiceConstants::SdkLanguage);
    for (const Core::PackageInfo& package : Core::Packages) {
        _state.LogSessionCount(
            PackageVersionCounter, 1,
            {std::string(package.PackageName), std::string(package.PackageVersion), language, "kdk"});
    }
    _state.LogSessionCount(PackageVersionCounter, 1,
                           {.Kingdom = EngineName, .Phylum = std::string(Engine::EngineVersion), .Family = "3p_sdk"});
    // Not saved here: OnAppStarted calls RecordPotentialEndOfSession(true) right afterwards, which
    // saves the preferences.
    _preferences.SetText(AnalyticsPreferences::PackageTrackingAppVersion, _settings.AppVersion);
}

}  // namespace Korvane::Metrics::Analytics

/*
 * Reports the installation, the visit and the device once the user is known. `OnUserAuthenticated`
 * stores the network id first and then runs the reports in a fixed order. Some are held back by
 * what earlier calls left behind: the installation by a stored flag, the visit by a time in
 * memory, and language, demographic and notifications by stored times. The flag and the stored
 * times are written only when the record succeeds, so a failed one is tried again at a later
 * authentication.
 */
#include "analytics/metrics/service/AnalyticsService.h"
#include "core/PackageInfo.h"

namespace Korvane::Metrics::Analytics {
namespace {

using Core::Platform::DeviceInfo;
using Core::Platform::TriState;

constexpr std::string_view ClientVersion = Core::FindPackage("Korvane.Metrics.Analytics")->PackageVersion;

const char* Describe(TriState state, const char* whenFalse, const char* whenTrue) {
    if (state == TriState::False) return whenFalse;
    return state == TriState::True ? whenTrue : "unknown";
}

const char* IsAdTrackingLimited() {
    // The question is turned round: tracking that is enabled is not limited. Hence the false state
    // gives "true", the true state gives "false", and an undetermined one stays "unknown".
    return Describe(DeviceInfo::IsAdTrackingEnabled(), "true", "false");
}

}  // namespace

bool AnalyticsService::OnUserAuthenticated(Core::Util::Snid snid) {
    Checks checks = CheckRunning(__func__);
    checks.False(_authenticatedSnid.has_value(), "OnUserAuthenticated() has been called twice.");
    return Perform(checks, [&] {
        // Must come before the reports, since `LogInstalled` and `LogVisit` read it. It also stays
        // set if a later step fails, so a second call is refused even then.
        _authenticatedSnid = snid;
        LogInstalled();
        LogVisit();
        LogOSLanguage();
        LogDemographic();
        LogSku();
        LogNotifications();
        LogAssociate();
        _hooks.Raise(_hooks.UserAuthenticated, {snid});
    });
}

void AnalyticsService::LogInstalled() {
    if (_preferences.IsSet(AnalyticsPreferences::Installed)) return;

    Adapters::RecordOptions options;
    options.OnSuccess = _successActions.Guard([this] { _preferences.Set(AnalyticsPreferences::Installed); });
    // A stored installation time dates the record, which may be sent in a later run than the one
    // that installed. Without one, the options keep their default time.
    if (_preferences.IsSet(AnalyticsPreferences::InstalledTime))
        options.Time = _preferences.GetTime(AnalyticsPreferences::InstalledTime);
    _track.LogInstall(Base::ToString(_authenticatedSnid), options);
}

void AnalyticsService::LogVisit() {
    const Base::DateTime now = Base::Clock::UtcNow();
    // The comparison is strict: with an interval of 30 minutes and a visit at 10:00, a call at
    // 10:20 logs nothing and one at 10:30 does. The time is noted below without waiting for the
    // record's success.
    if (now < _lastVisit + _settings.BetweenVisitLogTimeSpan) return;
    _track.LogVisit(Base::ToString(_authenticatedSnid), _afterStartInteractive);
    _lastVisit = now;
}

void AnalyticsService::LogOSLanguage() {
    constexpr auto lastSent = AnalyticsPreferences::LanguageTime;
    if (!IsDue(lastSent, _settings.BetweenLanguageLogTimeSpan)) return;
    _track.LogLanguage(DeviceInfo::LocaleCode(), false, {"os_locale"}, NotingTime(lastSent));
}

void AnalyticsService::LogDemographic() {
    constexpr auto lastSent = AnalyticsPreferences::DemographicTime;
    if (!IsDue(lastSent, _settings.BetweenDemographicLogTimeSpan)) return;
    _track.LogDemographic(_settings.Demographic, NotingTime(lastSent));
}

void AnalyticsService::LogSku() {
    _state.LogSessionCount("sku", 1,
                           {_settings.AppVersion, DeviceInfo::OperatingSystem(), _state.CachedDeviceModel,
                            _state.CachedCarrierName, DeviceInfo::ConnectionType()});
}

void AnalyticsService::LogNotifications() {
    constexpr auto lastSent = AnalyticsPreferences::NotificationTime;
    if (!IsDue(lastSent, _settings.BetweenNotificationLogTimeSpan)) return;
    const Adapters::Taxonomy taxonomy{"game", "push_notif", "all",
                                      Describe(DeviceInfo::AreRemoteNotificationsEnabled(), "disabled", "enabled"),
                                      Describe(DeviceInfo::AreNotificationsDisplayed(), "hidden", "displayed")};
    _track.LogCount("notification", 1, taxonomy, _state.SessionId, NotingTime(lastSent));
}

void AnalyticsService::LogAssociate() {
    LogDeviceIdentifier("Android_id", DeviceInfo::AndroidId());
    LogDeviceIdentifier("Google_aid", DeviceInfo::GoogleAdvertisingId());
    // A screen of 1080 by 1920 at 420.6 dpi is sent as "1080*1920" and "420", the density losing
    // its fraction.
    _track.LogAssociate("screen_details", "",
                        {.Class = Base::Format("{0}*{1}", DeviceInfo::ScreenWidth(), DeviceInfo::ScreenHeight()),
                         .Family = Base::ToString(Base::TruncateToInt(DeviceInfo::ScreenDpi()))});
    _state.LogSessionCount("device_name", 1, {.Genus = DeviceInfo::DeviceName()});
}

void AnalyticsService::LogDeviceIdentifier(const std::string& category, const std::string& identifier) {
    _track.LogAssociate(
        "unique_device_identifier", identifier,
        {IsAdTrackingLimited(), std::string(ClientVersion), Base::EnumName(_settings.Environment), category, "Client"});
}

Adapters::RecordOptions AnalyticsService::NotingTime(AnalyticsPreferences::Key lastSent) {
    // Taken when the record is made and captured by value, so the next interval counts from here
    // and not from the moment the success is reported.
    const Base::DateTime now = Base::Clock::UtcNow();
    return {.OnSuccess = _successActions.Guard([this, lastSent, now] { _preferences.SetTime(lastSent, now); })};
}

}  // namespace Korvane::Metrics::Analytics

/*
 * Builds the tracking and metrics packages, lends them to the shared KTrackData, and from then on
 * reacts to events. Login sends the device records, while pause, resume and quit are passed to the
 * metrics service. Everything after construction goes through KTrackData, which holds plain
 * pointers to packages owned here. They must therefore be set before the first event is followed
 * and cleared before the packages are destroyed.
 */
#include "analytics/game/KTrackAnalyticsController.h"

#include "analytics/game/AnalyticUtils.h"
#include "analytics/game/attribution/AdjustController.h"
#include "analytics/metrics/AnalyticsPackage.h"
#include "analytics/metrics/adapters/KdkTrackServiceAdapter.h"
#include "base/Clock.h"
#include "core/util/TimeUtil.h"
#include "engine/host/Host.h"
#include "game/model/app/GameServerData.h"
#include "game/model/user/CredentialData.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "tracking/batched/TrackPackage.h"

namespace Skerrow::Game::Controllers::Analytics {
namespace {

using Korvane::Core::Platform::DeviceInfo;
using Korvane::Core::Platform::TriState;
using Korvane::Core::Util::Snid;

constexpr int TrackHeartbeatSeconds = 60;

struct DeviceIdentifier {
    std::string Kind;
    std::string Value;
};

// The metrics library reports the same two, under kinds of its own spelling.
std::array<DeviceIdentifier, 2> Identifiers() {
    return {{{"android_id", DeviceInfo::AndroidId()}, {"google_aid", DeviceInfo::GoogleAdvertisingId()}}};
}

// The advertising id is used only when tracking is known to be enabled; an unknown state falls
// back to the Android id, just as a disabled one does.
std::string GetSafeDeviceId() {
    const bool mayTrack = DeviceInfo::IsAdTrackingEnabled() == TriState::True;
    return mayTrack ? DeviceInfo::GoogleAdvertisingId() : DeviceInfo::AndroidId();
}

// The country is empty when the locale names none, and is passed on that way.
std::optional<Metrics::AnalyticsSettings> MetricsSettings(const std::string& appId, bool isProduction) {
    Metrics::AnalyticsSettings::Builder builder(appId, AnalyticUtils::AppVersion());
    builder.Environment = isProduction ? Metrics::Environment::Production : Metrics::Environment::Development;
    builder.Demographic.Country = KTrackAnalyticsController::GetCountry();
    return builder.Build();
}

}  // namespace

struct KTrackAnalyticsController::Packages {
    // Each package is built from the ones before it: the facade wraps the batched service of
    // Tracking, and Analytics writes through the facade.
    Packages(IKorvanePackageProvider& sdk, bool isProduction)
        : Tracking(sdk.ServicesCommon(), sdk.HeartBeat(), sdk.NetPackage(), sdk.ThreadDispatcher(), sdk.Preferences(),
                   Engine::Host::Current().DataPath().string(), /*batchedTrackSettings=*/nullptr, /*appVersion=*/"",
                   /*initializeForServer=*/false, TrackHeartbeatSeconds),
          Facade(sdk.ServicesCommon().Client(), *Tracking.BatchedService()),
          Analytics(MetricsSettings(sdk.AppId(), isProduction), Facade, sdk.Preferences()) {}

    // The order of these members is the order of construction, whatever the initialiser list says.
    // Moving Tracking down would hand the facade a service that does not exist yet. Destruction
    // runs backwards, so Analytics goes while the two it relies on are still alive.
    Track::TrackPackage Tracking;
    Metrics::Adapters::KdkTrackServiceAdapter Facade;
    Metrics::AnalyticsPackage Analytics;
};

KTrackAnalyticsController::KTrackAnalyticsController(IKorvanePackageProvider& packageProvider,
                                                     ApplicationEventHandler& applicationEventHandler,
                                                     KTrackData& kTrackData, const CredentialData& credentialData,
                                                     AdjustController& adjustController,
                                                     const GameServerData& gameServerData,
                                                     const Platform::IAttributionSdk& attributionSdk)
    : _packageProvider(packageProvider),
      _kTrackData(kTrackData),
      _credentialData(credentialData),
      _adjustController(adjustController),
      _attributionSdk(attributionSdk),
      _packages(std::make_unique<Packages>(packageProvider, gameServerData.IsServerwiseProduction())) {
    // The service is taken straight from the package, as KTrackData has not been given it yet. The
    // start is thus reported before other controllers can reach the service through KTrackData.
    if (auto* service = _packages->Analytics.AnalyticsService()) service->OnAppStarted();
    kTrackData.Initialize(_packages->Analytics, _packages->Tracking);

    // Followed last, so that a handler finds KTrackData filled and the members it uses built.
    Follow(packageProvider.OnKorvaneAuthenticate, [this] { OnLogin(); });
    Follow(applicationEventHandler.ApplicationQuit, [this] { OnQuit(); });
    Follow(applicationEventHandler.ApplicationPause, [this](bool paused) { OnPause(paused); });
}

KTrackAnalyticsController::~KTrackAnalyticsController() {
    // KTrackData outlasts this controller. The body of a destructor runs before the members are
    // destroyed, so its pointers are cleared while the packages still exist.
    _kTrackData.Reset();
}

std::string KTrackAnalyticsController::GetCountry() {
    // Kept in a variable because the parts are views into it; splitting the returned temporary
    // would leave them dangling.
    const std::string locale = DeviceInfo::LocaleCode();
    const std::vector<std::string_view> parts = Base::Split(locale, '_');
    // Only the second part counts: "en_US_POSIX" gives "US", and "en" has one part and gives an
    // empty string.
    return parts.size() < 2 ? std::string() : std::string(parts[1]);
}

// Runs at every login of a run. The first and third steps have limits of their own on repetition;
// the other two send their records each time.
void KTrackAnalyticsController::OnLogin() {
    SendDemographics();
    SendUniqueDeviceIdentifier();
    SendSNUidDeviceMapping();
    SendAdjustDeviceTracking(_attributionSdk.AdId());
}

void KTrackAnalyticsController::OnPause(bool paused) {
    auto* service = _kTrackData.AnalyticsService();
    if (!service) return;
    if (paused) {
        service->OnAppPaused();
    } else {
        service->OnAppResumed();
    }
}

void KTrackAnalyticsController::OnQuit() {
    if (auto* service = _kTrackData.AnalyticsService()) service->OnAppShutdown();
}

void KTrackAnalyticsController::SendDemographics() {
    // The service accepts this at the first login of a run only.
    if (auto* service = _kTrackData.AnalyticsService()) service->OnUserAuthenticated(Snid::Tarnwick);
}

void KTrackAnalyticsController::SendUniqueDeviceIdentifier() {
    // Only a state known to be off counts as limited. An unknown one is reported as "false" here,
    // although GetSafeDeviceId treats it like off.
    const char* isLimited = DeviceInfo::IsAdTrackingEnabled() == TriState::False ? "true" : "false";
    // Sends one record per identifier, with its kind in the taxonomy to tell the two apart.
    for (const auto& [kind, value] : Identifiers()) {
        _kTrackData.LogAssociate({.Attribute = "unique_device_identifier",
                                  .Value1 = value,
                                  .Taxonomy = {isLimited, "1.0.2", "prod", kind, "SDK"}});
    }
}

void KTrackAnalyticsController::SendSNUidDeviceMapping() {
    // The flag is a preference rather than a plain member, so the mapping is not tied to each
    // login as the other records are.
    if (_deviceMappingPerformed.Value()) return;
    _kTrackData.LogAssociate({.Attribute = "snuid_device_mapping",
                              .Value1 = GetSafeDeviceId(),
                              .Value2 = static_cast<int>(Snid::Tarnwick),
                              .Value3 = _credentialData.UserId.Value(),
                              .Value4 = DeviceInfo::AndroidId(),
                              .Kid = Korvane::Kdk::Services::Common::Kid(_packageProvider.Kid())});
    _deviceMappingPerformed.SetValue(true);
}

void KTrackAnalyticsController::SendAdjustDeviceTracking(const std::string& attributionId) {
    // Read once, so that both records and the call to the adjust controller below carry the same
    // moment.
    const Base::DateTime now = Base::Clock::Now();
    for (const auto& [kind, value] : Identifiers()) {
        _kTrackData.LogAssociate({.Attribute = "adjust_device_tracking",
                                  .Value1 = value,
                                  .Taxonomy = {DeviceInfo::OperatingSystem(), Base::EnumName(DeviceInfo::Platform()),
                                               DeviceInfo::DeviceModel(), kind, AnalyticUtils::AppVersion()},
                                  .Value4 = attributionId,
                                  .ClientDeviceTs = now});
    }
    // Comes after the records and gets their time as a timestamp.
    _adjustController.OnLogin(Korvane::Core::Util::TimeUtil::DateTimeToTimestamp(now));
}

}  // namespace Skerrow::Game::Controllers::Analytics

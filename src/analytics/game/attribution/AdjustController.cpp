/*
 * Sends opens, updates, device tracking and two one-time milestones to the attribution SDK. A
 * login sets the two session parameters, then runs the open, update and device reports in that
 * order; a resume of the application sends an open by itself. What must outlast the process,
 * namely the last build seen and the milestones already sent, lies in the host's Preferences,
 * while the login's open is held back by a flag in the object.
 */
#include "analytics/game/attribution/AdjustController.h"

#include "base/Format.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/user/CredentialData.h"

namespace Skerrow::Game::Controllers::Analytics {
namespace {

// The service's names for the events; they are no secrets.
constexpr const char* AppOpenToken = "x7mk2p";
constexpr const char* FTUECompleteToken = "h5tn8d";
constexpr const char* DeviceTrackingToken = "q2jw7v";
constexpr const char* GameUpdatedToken = "m9ds4k";
constexpr const char* ThirdGameEndToken = "c8ly3n";

constexpr const char* AdjustUserIdCallback = "user_id";
constexpr const char* AdjustKorvaneIdCallback = "kid";
constexpr const char* EventNameCallBackKey = "event_name";
constexpr const char* ClientDeviceTimestampKey = "client_device_ts";
constexpr const char* UASDKVersionKey = "UASDKVersion";

constexpr const char* GameUpdatedPrefsKey = "GameUpdatedPrefsKey";
constexpr const char* FTUECompletedPrefsKey = "FTUECompletedPrefsKey";
constexpr const char* ThirdGameEndPrefsKey = "ThirdGameEndPrefsKey";

Engine::Preferences& Prefs() {
    return Engine::Host::Current().Preferences();
}

void Log(const std::string& line) {
    Logging::Logger::Info("AdjustController : " + line);
}

}  // namespace

AdjustController::AdjustController(IKorvanePackageProvider& packageProvider,
                                   ApplicationEventHandler& applicationEventHandler,
                                   const CredentialData& credentialData, Platform::IAttributionSdk& sdk)
    : _packageProvider(packageProvider), _credentialData(credentialData), _sdk(sdk) {
    // Only the end of a pause counts as an open. This path neither reads nor sets
    // _appOpenSentOnLogin, so each resume sends its own event.
    Follow(applicationEventHandler.ApplicationPause, [this](bool paused) {
        if (!paused) TrackAppOpen();
    });
}

void AdjustController::OnLogin(std::int64_t time) {
    Log("OnLogin");
    const std::string userId = Base::ToString(_credentialData.UserId.Value());
    const std::string korvaneId = Base::ToString(_packageProvider.Kid());
    // Both parameters go in before the events below, so that the ids of this login are in place
    // when those are sent.
    AddAdjustCallbackParameter(AdjustUserIdCallback, userId);
    AddAdjustCallbackParameter(AdjustKorvaneIdCallback, korvaneId);
    Log("userId : " + userId);
    Log("korvaneId : " + korvaneId);

    // std::exchange hands back the old value while it sets the flag: the first login gets false
    // and sends, a second login on the same object gets true and does not.
    if (!std::exchange(_appOpenSentOnLogin, true)) TrackAppOpen();
    TrackGameUpdated();
    TrackDeviceTrackingEvent(korvaneId, time);
}

void AdjustController::TrackAppOpen() {
    TrackEvent({AppOpenToken, {{EventNameCallBackKey, "AppOpen"}, {UASDKVersionKey, "N/A"}}});
    Log("TrackAppOpen");
}

void AdjustController::TrackGameUpdated() {
    // The stored build is read before the last line overwrites it. With "120" stored and "121"
    // running, the event goes out and "121" is kept, so the next login finds them equal and sends
    // nothing.
    const std::string previous = Prefs().GetString(GameUpdatedPrefsKey);
    const std::string& current = BuildInfo::BuildNumber();
    Log("TrackGameUpdated");
    Log("previous version code : " + previous);
    Log("actual version code : " + current);

    if (previous.empty()) {
        Log("It is the first launch!!!");
    } else if (previous != current) {
        Log("It is really updated!");
        TrackEvent({GameUpdatedToken, {{EventNameCallBackKey, "GameUpdated"}}});
    }
    Prefs().SetString(GameUpdatedPrefsKey, current);
}

void AdjustController::TrackDeviceTrackingEvent(const std::string& korvaneId, std::int64_t time) {
    const std::string timestamp = Base::ToString(time);
    Log("TrackDeviceTrackingEvent");
    Log("client_device_ts : " + timestamp);
    TrackEvent({DeviceTrackingToken,
                {{AdjustKorvaneIdCallback, korvaneId},
                 {EventNameCallBackKey, "adjust_device_tracking"},
                 {ClientDeviceTimestampKey, timestamp}}});
}

void AdjustController::TrackFTUECompleted(const TutorialStepSignal& signal) {
    if (!signal.IsTutorialEnd()) return;
    if (IsFTUEEventTrackedBefore()) return Log("TrackFTUECompleted event tracked before, ignore it!");
    Log("TrackFTUECompleted");
    TrackEvent({FTUECompleteToken, {{EventNameCallBackKey, "FTUEComplete"}}});
    // Must stay the value that IsFTUEEventTrackedBefore compares with; another number would let
    // the event go out again.
    Prefs().SetInt(FTUECompletedPrefsKey, 1);
}

// Counts no games itself: the first call that finds the key missing sends the event, so the caller
// decides when the third game has ended.
void AdjustController::TrackThirdGameEnd() {
    if (IsFirstThreeGamesTrackedBefore()) return Log("TrackThirdGameEnd event tracked before, ignore it!");
    Log("TrackThirdGameEnd");
    TrackEvent({ThirdGameEndToken, {{EventNameCallBackKey, "third_game_end"}}});
    Prefs().SetInt(ThirdGameEndPrefsKey, 1);
}

bool AdjustController::IsFTUEEventTrackedBefore() {
    return Prefs().GetInt(FTUECompletedPrefsKey) == 1;
}

bool AdjustController::IsFirstThreeGamesTrackedBefore() {
    // The key's presence is enough here, whatever its value, unlike the tutorial's mark, which has
    // to be 1.
    return Prefs().HasKey(ThirdGameEndPrefsKey);
}

void AdjustController::AddAdjustCallbackParameter(const std::string& key, const std::string& value) {
    _sdk.RemoveSessionCallbackParameter(key);
    _sdk.AddSessionCallbackParameter(key, value);
}

}  // namespace Skerrow::Game::Controllers::Analytics

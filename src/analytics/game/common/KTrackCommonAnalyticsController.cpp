/*
 * Turns timer refills into economy records and accepted invitations into counts, both through
 * KTrackData, while a failed identity token goes to the app analytics SDK instead. The constructor
 * also follows scene changes, to tell the analytics service when the player can first interact.
 */
#include "analytics/game/common/KTrackCommonAnalyticsController.h"

#include "analytics/game/AnalyticUtils.h"
#include "analytics/metrics/service/AnalyticsServiceBase.h"
#include "base/Format.h"
#include "game/model/app/SceneData.h"
#include "game/model/user/MyUserData.h"
#include "runtime/net/NetStatusBase.h"

namespace Skerrow::Game::Controllers::Analytics::Common {
namespace {

/// An invitation link carries the number of the target that it was shared through.
std::string PlatformWord(const std::string& platform) {
    // The text is compared with each target's number as written: "2" finds the target whose value
    // is 2, while "02", a name or an empty text ends as "other".
    for (const ShareTarget target : Base::EnumValues<ShareTarget>()) {
        if (platform == Base::ToString(static_cast<int>(target))) return AnalyticUtils::LowerName(target);
    }
    return "other";
}

}  // namespace

KTrackCommonAnalyticsController::KTrackCommonAnalyticsController(const KTrackData& kTrackData,
                                                                 const MyUserData& userData,
                                                                 IKorvanePackageProvider& packageProvider,
                                                                 const SceneData& sceneData,
                                                                 Platform::IAppAnalyticsSdk& appAnalytics)
    : _kTrackData(kTrackData),
      _userData(userData),
      _netStatus(packageProvider.NetStatus()),
      _appAnalytics(appAnalytics) {
    // A previous scene of None marks the change into the first scene. The service is fetched anew
    // at each change and may be null, in which case nothing is reported.
    Follow(sceneData.OnSceneChangeCompleted, [this](SceneType previous, SceneType) {
        auto* service = _kTrackData.AnalyticsService();
        if (service && previous == SceneType::None) service->OnStartInteractive();
    });
}

void KTrackCommonAnalyticsController::OnTimerGain(const TimerGainSignal& signal) {
    // The timer is recognised by its address, so the signal must refer to the user's own property:
    // a copy of Start, or any other timer, would be reported as "revenge".
    const char* currency = &signal.TimerProperty == &_userData.Start ? "start" : "revenge";
    _kTrackData.LogEconomy(AnalyticUtils::Credit(currency, 1, signal.TimerProperty.Amount(), {"time_meter", "system"}));
}

void KTrackCommonAnalyticsController::OnIdentityTokenRetrievalError() {
    _appAnalytics.LogEvent("identity_token_fail", {{"net_status", Base::ToString(_netStatus.IsOnline())}});
}

void KTrackCommonAnalyticsController::InviteFromDeeplinkSuccess(const DeeplinkInviteSuccessSignal& signal) {
    _kTrackData.LogCount(
        {.Counter = "invite_friend",
         .Taxonomy = {"successful_invite", signal.UserId, PlatformWord(signal.Platform), signal.AdId}});
}

}  // namespace Skerrow::Game::Controllers::Analytics::Common

/*
 * Declares the KTrack implementation of the common reports. Its handlers are called with signals,
 * whereas the scene listener is attached by the constructor and needs no call from outside.
 */
#pragma once

#include "analytics/game/KTrackData.h"
#include "analytics/game/common/CommonAnalyticsController.h"
#include "game/model/Forward.h"
#include "platform/analytics/IAppAnalyticsSdk.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game::Controllers::Analytics::Common {

/// Reports refilled timers, accepted invitations, and the moment at which the first screen is up.
class KTrackCommonAnalyticsController final : public CommonAnalyticsController, Base::Owner {
public:
    KTrackCommonAnalyticsController(const KTrackData& kTrackData, const MyUserData& userData,
                                    IKorvanePackageProvider& packageProvider, const SceneData& sceneData,
                                    Platform::IAppAnalyticsSdk& appAnalytics);

    void OnTimerGain(const TimerGainSignal& signal) override;
    void OnIdentityTokenRetrievalError() override;
    void InviteFromDeeplinkSuccess(const DeeplinkInviteSuccessSignal& signal) override;

private:
    // The four members below are references to objects owned elsewhere, which must outlive this
    // controller; the network status is fetched from the package provider once, at construction,
    // and the provider itself is not kept.
    const KTrackData& _kTrackData;
    const MyUserData& _userData;
    Korvane::Core::Net::NetStatusBase& _netStatus;
    Platform::IAppAnalyticsSdk& _appAnalytics;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Common

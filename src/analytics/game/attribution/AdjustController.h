#pragma once

#include <cstdint>
#include <string>

#include "base/Owner.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "game/model/Forward.h"
#include "game/model/signals/TutorialSignals.h"
#include "platform/attribution/IAttributionSdk.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game::Controllers::Analytics {

/// Tells the attribution service of opens, updates and a new player's milestones.
/// It knows nothing of the opt-out: an SDK that is not started, or has forgotten the device, ignores it.
class AdjustController : Base::Owner {
public:
    AdjustController(IKorvanePackageProvider& packageProvider, ApplicationEventHandler& applicationEventHandler,
                     const CredentialData& credentialData, Platform::IAttributionSdk& sdk);

    /// `time` is the moment of the login in Unix seconds.
    void OnLogin(std::int64_t time);

    void TrackAppOpen();
    /// Sends nothing at the first launch, or while the build is the one last seen.
    void TrackGameUpdated();
    void TrackDeviceTrackingEvent(const std::string& korvaneId, std::int64_t time);

    // Each of these is sent once for an installation.
    void TrackFTUECompleted(const TutorialStepSignal& signal);
    void TrackThirdGameEnd();
    static bool IsFTUEEventTrackedBefore();
    static bool IsFirstThreeGamesTrackedBefore();

    /// Replaces the session parameter of that key.
    void AddAdjustCallbackParameter(const std::string& key, const std::string& value);
    void TrackEvent(Platform::AttributionEvent event) { _sdk.TrackEvent(std::move(event)); }

    void Dispose() { CutTies(); }

private:
    IKorvanePackageProvider& _packageProvider;
    const CredentialData& _credentialData;
    Platform::IAttributionSdk& _sdk;
    bool _appOpenSentOnLogin = false;
};

}  // namespace Skerrow::Game::Controllers::Analytics

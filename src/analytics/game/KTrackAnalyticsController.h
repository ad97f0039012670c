#pragma once

#include <memory>
#include <string>

#include "analytics/game/KTrackData.h"
#include "base/Owner.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/Forward.h"
#include "platform/attribution/IAttributionSdk.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game::Controllers::Analytics {

class AdjustController;

/// Builds and owns tracking and metrics, tells them of the application's life, and reports the device at each login.
class KTrackAnalyticsController : Base::Owner {
public:
    KTrackAnalyticsController(IKorvanePackageProvider& packageProvider,
                              ApplicationEventHandler& applicationEventHandler, KTrackData& kTrackData,
                              const CredentialData& credentialData, AdjustController& adjustController,
                              const GameServerData& gameServerData, const Platform::IAttributionSdk& attributionSdk);
    ~KTrackAnalyticsController();

    /// "US" for the locale "en_US"; empty when it names no country.
    static std::string GetCountry();

private:
    struct Packages;

    void OnLogin();
    void OnPause(bool paused);
    void OnQuit();

    void SendDemographics();
    void SendUniqueDeviceIdentifier();
    void SendSNUidDeviceMapping();
    void SendAdjustDeviceTracking(const std::string& attributionId);

    IKorvanePackageProvider& _packageProvider;
    KTrackData& _kTrackData;
    const CredentialData& _credentialData;
    AdjustController& _adjustController;
    const Platform::IAttributionSdk& _attributionSdk;
    PrefBool _deviceMappingPerformed{"DeviceMappingPerformedPref"};
    const std::unique_ptr<Packages> _packages;
};

}  // namespace Skerrow::Game::Controllers::Analytics

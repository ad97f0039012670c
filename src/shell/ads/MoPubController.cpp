/*
 * Takes its collaborators as pointers in Initialize and starts the ads SDK from OnStart, which
 * reads them unchecked, so Initialize has to come first.
 */
#include "shell/ads/MoPubController.h"

#include "base/Text.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/ads/MoPubAdUnitsData.h"
#include "game/model/app/CCPAData.h"

namespace Skerrow::Game::Controllers {

namespace {

// Control characters are escaped so that a line break in either text cannot split the log entry.
void OnError(Platform::AdFormat, const std::string& adUnitId, const std::string& error) {
    // Both come from the ad network.
    Logging::Logger::Info("AdManagerFail: '" + Base::EscapeControls(adUnitId) + "' - '" + Base::EscapeControls(error) +
                          "'");
}

}  // namespace

void MoPubController::Initialize(const CCPAData& ccpaData, const IAdUnitsData& adUnitsData, Platform::IAdsSdk& sdk,
                                 const DeploymentSettings& settings) {
    // Just the addresses are kept, so all four objects must outlive their use in OnStart.
    _ccpaData = &ccpaData;
    _adUnitsData = &adUnitsData;
    _sdk = &sdk;
    _settings = &settings;
}

void MoPubController::OnStart() {
    // Returning before the first SDK call means an opted-out player gets no failure subscriptions
    // either.
    if (_ccpaData->State() == CCPAState::OptedOut) return;

    const std::string rewardedUnit = _adUnitsData->GetAdUnitId(AdType::Rewarded);
    _sdk->Initialize(rewardedUnit);
    _sdk->ReportApplicationOpen(_settings->AppStoreId);
    _sdk->LoadPlugins(Platform::AdFormat::RewardedVideo, rewardedUnit);
    _sdk->LoadPlugins(Platform::AdFormat::Interstitial, _adUnitsData->GetAdUnitId(AdType::Interstitial));
    Follow(_sdk->OnLoadFailed, OnError);
    Follow(_sdk->OnFailedToPlay, OnError);
}

}  // namespace Skerrow::Game::Controllers

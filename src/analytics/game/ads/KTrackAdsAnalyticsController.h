#pragma once

#include <string>

#include "analytics/game/KTrackData.h"
#include "analytics/game/ads/AdsAnalyticsController.h"

namespace Skerrow::Game::Controllers::Analytics::Ads {

/// Reports the life of every ad. Of an interstitial, only what the player sees is reported.
class KTrackAdsAnalyticsController final : public AdsAnalyticsController {
public:
    KTrackAdsAnalyticsController(const ISkerrowAdManager& adManager, const KTrackData& kTrackData,
                                 const MyUserData& userData, const BuildData& buildData)
        : AdsAnalyticsController(adManager), _kTrackData(kTrackData), _userData(userData), _buildData(buildData) {}

private:
    void OnInitialized() override;
    void OnEvent(AdManagerEventType type, const AdResult& result, const AdParameters& parameters) override;

    /// The reward's kind and the player's balance of it, not the reward's amount: "coin:1200:".
    std::string GenerateRewardGenus(RewardEntry reward) const;

    const KTrackData& _kTrackData;
    const MyUserData& _userData;
    const BuildData& _buildData;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Ads

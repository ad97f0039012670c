#pragma once

#include <string>

#include "game/model/ads/AdTypes.h"
#include "game/model/app/DeploymentSettings.h"

namespace Skerrow::Game::Models::Ads {

/// Knows which ad unit serves each type of ad.
class IAdUnitsData {
public:
    virtual ~IAdUnitsData() = default;

    /// Empty for a type that the game does not show.
    virtual std::string GetAdUnitId(AdType type) const = 0;
};

/// Picks the ad units by build and by class of device.
class MoPubAdUnitsData : public IAdUnitsData {
public:
    MoPubAdUnitsData(const BuildData& buildData, const DeploymentSettings& settings)
        : _buildData(buildData), _settings(settings) {}

    std::string GetAdUnitId(AdType type) const override;
    std::string GetInterstitialAdUnitId() const { return Pick(_settings.InterstitialIds); }
    std::string GetRewardedAdUnitId() const { return Pick(_settings.RewardedIds); }
    bool IsProduction() const { return _buildData.IsProduction; }

private:
    const std::string& Pick(const AdUnitIds& ids) const;

    const BuildData& _buildData;
    const DeploymentSettings& _settings;
};

}  // namespace Skerrow::Game::Models::Ads

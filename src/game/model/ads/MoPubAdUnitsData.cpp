/*
 * Resolves an ad type to its unit id in two steps: GetAdUnitId chooses the kind of ad, and Pick
 * the variant. Outside production, phones and tablets share the Dev id.
 */
#include "game/model/ads/MoPubAdUnitsData.h"

#include "game/foundation/utilities/DeviceMeasurement.h"

namespace Skerrow::Game::Models::Ads {

std::string MoPubAdUnitsData::GetAdUnitId(AdType type) const {
    switch (type) {
        case AdType::Interstitial: return GetInterstitialAdUnitId();
        case AdType::Rewarded: return GetRewardedAdUnitId();
        default: return {};
    }
}

const std::string& MoPubAdUnitsData::Pick(const AdUnitIds& ids) const {
    if (!IsProduction()) return ids.Dev;
    return DeviceMeasurement::IsTablet() ? ids.Tablet : ids.Phone;
}

}  // namespace Skerrow::Game::Models::Ads

/*
 * Derives the remaining ads from a limit in memory and an expiring count in the preferences.
 * SetLimit must come first: without it, nothing remains and nothing is counted.
 */
#include "game/model/ads/SkerrowAdData.h"

#include <algorithm>

#include "game/model/app/GamePrefsManager.h"

namespace Skerrow::Game::Models::Ads {

void SkerrowAdData::SetLimit(SkerrowAdType type, int limit) {
    if (type != SkerrowAdType::Energy) return;
    const std::string key = _prefsManager.GetPrefKey(SkerrowGamePref::ShownEnergyAdAmount);
    _limits.insert_or_assign(type, AdLimitInfo{std::max(limit, 0), ExpirableInt(key)});
}

int SkerrowAdData::GetRemainingAdAmount(SkerrowAdType type) const {
    const auto found = _limits.find(type);
    return found == _limits.end() ? 0 : found->second.AdShowLimit - found->second.ShownAdAmount.Value();
}

void SkerrowAdData::DecrementRemainingAdAmount(SkerrowAdType type) {
    const auto found = _limits.find(type);
    if (found == _limits.end()) return;
    ExpirableInt& shown = found->second.ShownAdAmount;
    // An expired count restarts at 0 with a new 24-hour span before the ad is added. With a limit
    // of 5, that ad leaves 4.
    if (!shown.Valid()) shown.Set(0, Base::TimeSpan::FromHours(24));
    shown.Set(shown.Value() + 1);
}

}  // namespace Skerrow::Game::Models::Ads

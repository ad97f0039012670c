#pragma once

#include <map>

#include "game/foundation/persistence/Expirable.h"
#include "game/model/ads/AdTypes.h"

namespace Skerrow::Game::Models::Ads {

/// Counts rewarded ads against their daily limit; a day starts with the first ad counted.
class SkerrowAdData {
public:
    explicit SkerrowAdData(IPrefsManager& prefsManager) : _prefsManager(prefsManager) {}

    /// Keeps the count of the running day.
    void SetLimit(SkerrowAdType type, int limit);

    /// 0 while the type has no limit.
    int GetRemainingAdAmount(SkerrowAdType type) const;
    void DecrementRemainingAdAmount(SkerrowAdType type);

private:
    struct AdLimitInfo {
        int AdShowLimit;
        ExpirableInt ShownAdAmount;
    };

    IPrefsManager& _prefsManager;
    std::map<SkerrowAdType, AdLimitInfo> _limits;
};

}  // namespace Skerrow::Game::Models::Ads

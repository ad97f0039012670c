#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "game/model/ads/AdTypes.h"
#include "game/model/rewards/RewardEntry.h"
#include "platform/ads/IAdsSdk.h"

namespace Skerrow::Game::Models::Ads {

using AdImpression = Platform::ImpressionData;

/// What an ad is shown for.
struct AdParameters {
    Ads::AdType AdType = Ads::AdType::None;
    std::string Placement;
    RewardEntry Reward;
};

/// One step in the life of an ad.
struct AdResult {
    bool Success = true;
    std::string Error;
    std::string AdUnitId;
    /// None until the type's first impression.
    std::optional<std::string> LineItemId;
    std::optional<AdImpression> Impression;
    /// The same in every event of one ad.
    int Id = 0;
};

/// Keeps one full-screen ad of each type loaded and shows it on request.
class ISkerrowAdManager {
public:
    virtual ~ISkerrowAdManager() = default;

    Base::Event<AdManagerEventType, const AdResult&, const AdParameters&> Event;
    Base::Event<> Initialized;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    /// Does nothing unless an ad of the type is ready.
    virtual void ShowAd(const AdParameters& parameters) = 0;
};

}  // namespace Skerrow::Game::Models::Ads

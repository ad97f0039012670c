/*
 * Connects an ad manager's two signals to two hooks that a derived class fills in, and cuts both
 * connections at once on disposal.
 */
#pragma once

#include "base/Owner.h"
#include "game/model/Forward.h"
#include "game/model/ads/ISkerrowAdManager.h"

namespace Skerrow::Game::Controllers::Analytics::Ads {

/// Follows the ad manager until it is disposed.
class AdsAnalyticsController {
public:
    virtual ~AdsAnalyticsController() = default;

    void Dispose() { _subscriptions.CutTies(); }

protected:
    // Only connects. The hooks are pure virtual, so neither may be called until the derived object
    // is built.
    explicit AdsAnalyticsController(const ISkerrowAdManager& adManager) {
        _subscriptions.Follow(adManager.Initialized, [this] { OnInitialized(); });
        _subscriptions.Follow(adManager.Event, std::bind_front(&AdsAnalyticsController::OnEvent, this));
    }

private:
    virtual void OnInitialized() = 0;
    virtual void OnEvent(AdManagerEventType type, const AdResult& result, const AdParameters& parameters) = 0;

    Base::Owner _subscriptions;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Ads

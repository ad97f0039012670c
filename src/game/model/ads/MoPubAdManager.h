#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "game/model/ads/ISkerrowAdManager.h"

namespace Skerrow::Game::Models::Ads {

/// The ad manager over the mediation SDK.
class MoPubAdManager : public ISkerrowAdManager, private Base::Owner {
public:
    MoPubAdManager(IAdUnitsData& adUnitsData, Platform::IAdsSdk& sdk);

    bool IsAvailable() const override { return _sdk.IsInitialized(); }
    bool IsAdReady(AdType type) const override;
    void ShowAd(const AdParameters& parameters) override;

    /// Starts loading an ad unless one is ready.
    void RequestAd(AdType type);

private:
    /// What is known about the ads of one type.
    struct Slot {
        /// Of the latest ShowAd.
        std::optional<AdParameters> Parameters;
        std::optional<std::string> LineItemId;
        /// The ad being shown, and the one being loaded.
        int CurrentId = 0;
        int NextId = 0;
    };

    void OnSdkInitialized();
    void OnAdLoad(AdType type, const std::string& unit);
    void OnAdLoadFail(AdType type, const std::string& unit, const std::string& error);
    void OnAdShown(AdType type, const std::string& unit);
    void OnShowFail(AdType type, const std::string& unit, const std::string& error);
    void OnReward(AdType type, const std::string& unit);
    void OnAdClosed(AdType type, const std::string& unit);
    void OnImpressionTrackedEvent(const std::string& unit, const AdImpression& impression);

    void ReportLoading(AdManagerEventType event, AdType type, AdResult result);
    void ReportShowing(AdManagerEventType event, AdType type, AdResult result);

    IAdUnitsData& _adUnitsData;
    Platform::IAdsSdk& _sdk;
    std::map<AdType, Slot> _slots;
};

}  // namespace Skerrow::Game::Models::Ads

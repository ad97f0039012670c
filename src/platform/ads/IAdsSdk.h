#pragma once

#include <optional>
#include <string>

#include "base/Event.h"

namespace Platform {

enum class AdFormat { Interstitial, RewardedVideo };

/// What one shown ad earned.
struct ImpressionData {
    std::string AdGroupId;
    std::string AdGroupName;
    std::string NetworkName;
    std::string Country;
    std::string Currency;
    std::string Precision;
    std::optional<double> PublisherRevenue;
    std::string ImpressionId;
};

/// The ads mediation SDK. Its events come on the main thread, and never from inside Request:
/// a failed load is requested again at once.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    Base::Event<> OnInitialized;
    // Each carries the ad's format and its unit id; a failure adds the error's text.
    Base::Event<AdFormat, const std::string&> OnLoaded;
    Base::Event<AdFormat, const std::string&, const std::string&> OnLoadFailed;
    Base::Event<AdFormat, const std::string&> OnShown;
    Base::Event<AdFormat, const std::string&, const std::string&> OnFailedToPlay;
    Base::Event<AdFormat, const std::string&> OnRewardReceived;
    Base::Event<AdFormat, const std::string&> OnClosed;
    Base::Event<const std::string&, const ImpressionData&> OnImpressionTracked;

    virtual void Initialize(const std::string& adUnitId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportApplicationOpen(const std::string& appStoreId) = 0;
    virtual void LoadPlugins(AdFormat format, const std::string& adUnitId) = 0;

    /// Starts loading an ad. No keywords, location or customer id go with the request.
    virtual void Request(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace Platform

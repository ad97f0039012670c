/*
 * Drives interstitial and rewarded ads through the ads SDK and turns its callbacks into ad manager
 * events. Each type has a slot with two ids: RequestAd draws NextId for the ad to load, and ShowAd
 * moves it into CurrentId, so one ad can be on the screen while the next one loads. Loading starts
 * once the SDK reports that it is initialized, and again after a failed load, a shown ad or a
 * failed show.
 */
#include "game/model/ads/MoPubAdManager.h"

#include <functional>
#include <limits>

#include "base/Random.h"
#include "game/model/ads/MoPubAdUnitsData.h"

namespace Skerrow::Game::Models::Ads {

namespace {

using Platform::AdFormat;

// A type without an SDK format gives nullopt, which makes IsAdReady false and turns RequestAd and
// ShowAd into no-ops.
std::optional<AdFormat> FormatOf(AdType type) {
    switch (type) {
        case AdType::Interstitial: return AdFormat::Interstitial;
        case AdType::Rewarded: return AdFormat::RewardedVideo;
        default: return std::nullopt;
    }
}

AdType TypeOf(AdFormat format) {
    return format == AdFormat::Interstitial ? AdType::Interstitial : AdType::Rewarded;
}

}  // namespace

MoPubAdManager::MoPubAdManager(IAdUnitsData& adUnitsData, Platform::IAdsSdk& sdk)
    : _adUnitsData(adUnitsData), _sdk(sdk) {
    // Each routed event carries the format first and then its texts. The wrapper turns the format
    // into an AdType and passes the texts on, so a handler's parameters after the type must match
    // those of its event.
    const auto route = [this](const auto& event, auto handler) {
        Follow(event,
               [this, handler](AdFormat format, const auto&... texts) { (this->*handler)(TypeOf(format), texts...); });
    };
    route(sdk.OnLoaded, &MoPubAdManager::OnAdLoad);
    route(sdk.OnLoadFailed, &MoPubAdManager::OnAdLoadFail);
    route(sdk.OnShown, &MoPubAdManager::OnAdShown);
    route(sdk.OnFailedToPlay, &MoPubAdManager::OnShowFail);
    route(sdk.OnRewardReceived, &MoPubAdManager::OnReward);
    route(sdk.OnClosed, &MoPubAdManager::OnAdClosed);
    Follow(sdk.OnInitialized, [this] { OnSdkInitialized(); });
    Follow(sdk.OnImpressionTracked, std::bind_front(&MoPubAdManager::OnImpressionTrackedEvent, this));
}

bool MoPubAdManager::IsAdReady(AdType type) const {
    const auto format = FormatOf(type);
    return format && IsAvailable() && _sdk.IsReady(*format, _adUnitsData.GetAdUnitId(type));
}

void MoPubAdManager::RequestAd(AdType type) {
    const auto format = FormatOf(type);
    if (!format || IsAdReady(type)) return;
    const std::string unit = _adUnitsData.GetAdUnitId(type);
    // Drawn before the SDK is called, so that a callback from inside Request already reports the
    // new id.
    _slots[type].NextId = Base::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    _sdk.Request(*format, unit);
    ReportLoading(AdManagerEventType::Request, type, {.AdUnitId = unit});
}

void MoPubAdManager::ShowAd(const AdParameters& parameters) {
    const AdType type = parameters.AdType;
    if (!IsAdReady(type)) return;
    const std::string unit = _adUnitsData.GetAdUnitId(type);
    Slot& slot = _slots[type];
    slot.Parameters = parameters;
    // Must happen before the next RequestAd overwrites NextId. If ad 7 is loaded, CurrentId
    // becomes 7; OnAdShown then requests another ad, say 12, and Dismiss still reports 7 while
    // Load reports 12.
    slot.CurrentId = slot.NextId;
    ReportShowing(AdManagerEventType::Trigger, type, {.AdUnitId = unit});
    // FormatOf has a value here, since IsAdReady is false for a type without one.
    _sdk.Show(*FormatOf(type), unit);
}

void MoPubAdManager::OnSdkInitialized() {
    Initialized.Raise();
    RequestAd(AdType::Interstitial);
    RequestAd(AdType::Rewarded);
}

void MoPubAdManager::OnAdLoad(AdType type, const std::string& unit) {
    ReportLoading(AdManagerEventType::Load, type, {.AdUnitId = unit});
}

void MoPubAdManager::OnAdLoadFail(AdType type, const std::string& unit, const std::string& error) {
    // Reported before the new request, which replaces the id that this failure belongs to.
    ReportLoading(AdManagerEventType::LoadFail, type, {.Success = false, .Error = error, .AdUnitId = unit});
    RequestAd(type);
}

void MoPubAdManager::OnAdShown(AdType type, const std::string& unit) {
    ReportShowing(AdManagerEventType::Show, type, {.AdUnitId = unit});
    RequestAd(type);
}

void MoPubAdManager::OnShowFail(AdType type, const std::string& unit, const std::string& error) {
    ReportShowing(AdManagerEventType::ShowFail, type, {.Success = false, .Error = error, .AdUnitId = unit});
    RequestAd(type);
}

void MoPubAdManager::OnReward(AdType type, const std::string& unit) {
    ReportShowing(AdManagerEventType::Reward, type, {.AdUnitId = unit});
}

void MoPubAdManager::OnAdClosed(AdType type, const std::string& unit) {
    ReportShowing(AdManagerEventType::Dismiss, type, {.AdUnitId = unit});
}

// The event names no format, so the type is found by its unit id. A unit that matches neither type
// is dropped.
void MoPubAdManager::OnImpressionTrackedEvent(const std::string& unit, const AdImpression& impression) {
    for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        if (unit != _adUnitsData.GetAdUnitId(type)) continue;
        // Stored before the report, so that the Impression event already carries it.
        _slots[type].LineItemId = impression.AdGroupId;
        ReportShowing(AdManagerEventType::Impression, type, {.AdUnitId = unit, .Impression = impression});
        return;
    }
}

void MoPubAdManager::ReportLoading(AdManagerEventType event, AdType type, AdResult result) {
    result.Id = _slots[type].NextId;
    Event.Raise(event, result, {.AdType = type});
}

void MoPubAdManager::ReportShowing(AdManagerEventType event, AdType type, AdResult result) {
    // A copy, because a handler may show the next ad.
    const Slot slot = _slots[type];
    // Without a ShowAd for this type there are no parameters to report with, so the event is
    // dropped.
    if (!slot.Parameters) return;
    result.Id = slot.CurrentId;
    // ShowFail comes with Success = false and so goes out without a line item.
    if (result.Success) result.LineItemId = slot.LineItemId;
    Event.Raise(event, result, *slot.Parameters);
}

}  // namespace Skerrow::Game::Models::Ads

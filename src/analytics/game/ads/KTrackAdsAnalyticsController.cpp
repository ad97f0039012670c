/*
 * Turns ad manager events into count records under one counter. An event is first filtered by ad
 * type, then classified into a taxonomy, and what has no taxonomy is dropped. The reward's kind
 * and the player's balance of it are joined into one text before classifying, so they show the
 * state at the time of the event.
 */
#include "analytics/game/ads/KTrackAdsAnalyticsController.h"

#include "analytics/game/AnalyticUtils.h"
#include "base/Format.h"
#include "core/device/DeviceInfo.h"
#include "game/model/app/BuildInfo.h"

namespace Skerrow::Game::Controllers::Analytics::Ads {
namespace {

using enum AdManagerEventType;

constexpr const char* Counter = "ad_monetization";
constexpr const char* MediationVersion = "5.12.1";

// Used for interstitials only; the same steps of a rewarded ad are reported.
bool IsUnseenByPlayer(AdManagerEventType type) {
    return type == Request || type == Load || type == LoadFail || type == ShowFail;
}

/// None for an event that is not reported.
std::optional<Track::Taxonomy> Classify(AdManagerEventType type, const AdResult& result, const AdParameters& parameters,
                                        const std::string& rewardGenus) {
    using Track::Taxonomy;
    const std::string kind = AnalyticUtils::LowerName(parameters.AdType);
    const std::string& placement = parameters.Placement;
    const bool isRewarded = parameters.AdType == AdType::Rewarded;
    // Null, not empty text, for an ad without a reward. Trigger below does not use this and sends
    // the reward text for every ad type.
    const Track::NullableText genus = isRewarded ? std::optional(rewardGenus) : std::nullopt;

    switch (type) {
        case Request: return Taxonomy{kind, "ad_requested", result.AdUnitId};
        case Load: return Taxonomy{kind, "ad_loaded", result.AdUnitId};
        case LoadFail: return Taxonomy{kind, "ad_load_failed", result.AdUnitId, {}, result.Error};
        case Trigger: return Taxonomy{kind, isRewarded ? "click_button" : "ad_trigger", placement, {}, rewardGenus};
        case Show: return Taxonomy{kind, "ad_start", placement, {}, genus};
        // The error takes the fourth place here, but the fifth for a failed load, where the fourth
        // stays empty.
        case ShowFail: return Taxonomy{kind, "error", placement, result.Error};
        case Dismiss:
            return Taxonomy{kind, isRewarded ? "ad_watch_complete" : "ad_close_button", placement, result.LineItemId,
                            genus};
        case Impression: {
            // An event without impression data is still reported, with the values of a default
            // AdImpression.
            const AdImpression ad = result.Impression.value_or(AdImpression());
            // Three values share one field, as in "group:network:US", because the taxonomy has too
            // few places for each to have its own.
            return Taxonomy{kind, "ad_watch_details",
                            Base::Format("{0}:{1}:{2}", ad.AdGroupName, ad.NetworkName, ad.Country),
                            Base::Format("{0}:{1}:{2}", ad.Currency, ad.Precision, ad.PublisherRevenue), genus};
        }
        default: return std::nullopt;
    }
}

}  // namespace

void KTrackAdsAnalyticsController::OnInitialized() {
    const std::string system = Korvane::Core::Platform::DeviceInfo::OperatingSystem();
    _kTrackData.LogCount(
        {.Counter = Counter, .Taxonomy = {"rewarded", "initialized", _buildData.Version, MediationVersion, system}});
}

void KTrackAdsAnalyticsController::OnEvent(AdManagerEventType type, const AdResult& result,
                                           const AdParameters& parameters) {
    if (parameters.AdType == AdType::Interstitial && IsUnseenByPlayer(type)) return;
    const auto taxonomy = Classify(type, result, parameters, GenerateRewardGenus(parameters.Reward));
    if (!taxonomy) return;

    Track::CountArgs count{.Counter = Counter, .Taxonomy = *taxonomy, .Attribute = Base::ToString(result.Id)};
    // Other events leave the value at its default, so the reward's amount is not counted again at
    // each step of the same ad.
    if (type == Dismiss || type == Impression) count.Value = parameters.Reward.Amount;
    _kTrackData.LogCount(count);
}

// With 150 coins in hand a coin reward gives "coin:150:". The number is the player's balance, not
// the size of the reward, and a kind without a balance gives 0, as in "decor:0:".
std::string KTrackAdsAnalyticsController::GenerateRewardGenus(RewardEntry reward) const {
    return Base::Format("{0}:{1}:", AnalyticUtils::ToAnalyticsString(reward.Type),
                        AnalyticUtils::GetAmount(_userData, reward.Type));
}

}  // namespace Skerrow::Game::Controllers::Analytics::Ads

/*
 * Declares the economy events as plain sets of fields that the caller fills in before the event is
 * converted. Each constructor fixes the event's name, and each `AddData` hands the fields to a
 * builder under general column names. The string constants are values for the text fields; nothing
 * here checks that a field holds one of them.
 */
#pragma once

#include "tracking/typed/KTrackEvent.h"
#include "tracking/typed/PaymentProvider.h"

namespace Korvane::Metrics::KTrack {

/// An ad was shown.
class KTrackAdImpressionEvent final : public KTrackEvent {
public:
    // The constants up to `AdTypeIAP` belong, by their first word, to `Channel`, `AdFormat`,
    // `AdSource` and `AdType`. Their spelling and case are what is sent.
    static constexpr const char* ChannelDirectSale = "Direct Sale";
    static constexpr const char* Channel3rdPartyDeal = "3rd Party Deal";
    static constexpr const char* ChannelPMP = "PMP";
    static constexpr const char* Channel3PNetwork = "3P Network";
    static constexpr const char* ChannelXPromo = "xPromo";
    static constexpr const char* AdFormatInterstitial = "Interstitial";
    static constexpr const char* AdFormatBanner = "Banner";
    static constexpr const char* AdFormatRewardedVideo = "Rewarded Video";
    static constexpr const char* AdFormatVideo = "Video";
    static constexpr const char* AdFormatPrestitial = "Prestitial";
    static constexpr const char* AdSourceKADE = "KADE";
    static constexpr const char* AdSourceDFP = "DFP";
    static constexpr const char* AdSourceMoPub = "MoPub";
    static constexpr const char* AdTypeMoneyAd = "Money Ad";
    static constexpr const char* AdTypeXPromo = "xPromo";
    static constexpr const char* AdTypeHouseAd = "House Ad";
    static constexpr const char* AdTypeIAP = "IAP";

    KTrackAdImpressionEvent() : KTrackEvent("economy.payment_ads") {}

    // Sent as `currencyFlow`, a column that the currency change event uses for paid or free.
    NullableText Channel;
    NullableText AdFormat;
    NullableText AdSource;
    NullableText AdType;
    NullableText AdSlot;
    NullableText LineItemKADE;
    NullableText LineItem3rdParty;
    NullableText CreativeId;
    // A whole number, passed on even when it is left at 0.
    std::int64_t CPM = 0;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// The player's balance of a currency has changed.
class KTrackInAppCurrencyChangeEvent final : public KTrackEvent {
public:
    // Values for `CurrencyFlow`.
    static constexpr const char* CurrencyFlowPaid = "paid";
    static constexpr const char* CurrencyFlowFree = "free";

    KTrackInAppCurrencyChangeEvent() : KTrackEvent("economy.currency_change") {}

    NullableText Currency;
    // Passed on as given: nothing here checks that the starting balance plus this amount makes the
    // ending balance.
    std::int64_t Amount = 0;
    NullableText Action;
    std::int64_t StartingBalance = 0;
    std::int64_t EndingBalance = 0;
    // This and `SourceId` are passed only if set, unlike the nullable texts around them, which are
    // passed in any case.
    std::string SourceType;
    std::string SourceId;
    NullableText CurrencyFlow;
    // The four split balances are optional so that an unset one can be told from a balance of 0.
    // Each is tested by itself, so one may be sent without the others.
    std::optional<std::int64_t> PaidStartingBalance;
    std::optional<std::int64_t> PaidEndingBalance;
    std::optional<std::int64_t> FreeStartingBalance;
    std::optional<std::int64_t> FreeEndingBalance;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// The player has sent a gift.
class KTrackInAppGiftingEvent final : public KTrackEvent {
public:
    KTrackInAppGiftingEvent() : KTrackEvent("social.gifts") {}

    // Optional, so that a list never given differs from an empty one.
    std::optional<std::vector<Pid>> Recipients;
    NullableText RelationshipType;
    NullableText Gift;
    std::int64_t Amount = 0;

private:
    void AddData(TrackEventBuilder& data) const override;
};

/// A purchase with real money. Without a provider it cannot be converted.
class KTrackInAppPurchaseEvent final : public KTrackEvent {
public:
    KTrackInAppPurchaseEvent() : KTrackEvent("payment.payment_iap") {}

    // The type is qualified because the member has the same name. It must be set before the event
    // is converted.
    std::optional<KTrack::PaymentProvider> PaymentProvider;
    NullableText CurrencyPurchased;
    // The amount bought, sent as `amount1`; the estimate in dollars goes to `amount2`.
    std::int64_t AmountPurchased = 0;
    NullableText IAPName;
    // Price and local amount are fractional numbers, passed without rounding here.
    double PackagePrice = 0;
    NullableText ProviderTransactionId;
    std::int64_t PaymentsReceiptId = 0;
    NullableText LocalCurrencyCode;
    double LocalAmount = 0;
    double EstimatedUSDAmount = 0;
    NullableText Status;

private:
    void AddData(TrackEventBuilder& data) const override;
};

}  // namespace Korvane::Metrics::KTrack

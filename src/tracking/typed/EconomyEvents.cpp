/*
 * Maps the fields of the economy events to the column names that are sent. The columns are general
 * ones, so the same name carries different things from event to event: `kingdom` is an ad format,
 * an action, a relationship or a product name.
 */
#include "tracking/typed/EconomyEvents.h"

namespace Korvane::Metrics::KTrack {

void KTrackAdImpressionEvent::AddData(TrackEventBuilder& data) const {
    data.Datum("currencyFlow", Channel)
        .Datum("kingdom", AdFormat)
        .Datum("phylum", AdSource)
        .Datum("family", AdType)
        .Datum("genus", AdSlot)
        .Datum("currency1", LineItemKADE)
        .Datum("currency2", LineItem3rdParty)
        .Datum("currency3", CreativeId)
        .Datum("amount1", CPM);
}

// The paid balances go to `amount3` and `amount4`, but the free ones to `family` and `genus`.
// These four are passed with `asString`, unlike the other amounts, and are left out when unset.
void KTrackInAppCurrencyChangeEvent::AddData(TrackEventBuilder& data) const {
    constexpr bool asString = true;
    data.Datum("currency1", Currency)
        .Datum("amount1", Amount)
        .Datum("kingdom", Action)
        .Datum("amount2", StartingBalance)
        .Datum("totalAmount", EndingBalance)
        .DatumIfSet("phylum", SourceType)
        .DatumIfSet("class", SourceId)
        .Datum("currencyFlow", CurrencyFlow)
        .DatumIfSet("amount3", PaidStartingBalance, asString)
        .DatumIfSet("amount4", PaidEndingBalance, asString)
        .DatumIfSet("family", FreeStartingBalance, asString)
        .DatumIfSet("genus", FreeEndingBalance, asString);
}

void KTrackInAppGiftingEvent::AddData(TrackEventBuilder& data) const {
    // The action is fixed here, so the event has no field for it.
    data.Datum("action", "gift")
        .Datum("targetPlayerIds", ListOf(Recipients))
        .Datum("kingdom", RelationshipType)
        .Datum("phylum", Gift)
        .Datum("amount", Amount);
}

void KTrackInAppPurchaseEvent::AddData(TrackEventBuilder& data) const {
    // `value()` throws when no provider was set, before any datum has been added.
    data.Datum("provider", PaymentProvider.value().Provider())
        .Datum("currency1", CurrencyPurchased)
        .Datum("amount1", AmountPurchased)
        .Datum("kingdom", IAPName)
        .Datum("phylum", PackagePrice)
        .Datum("transId", ProviderTransactionId)
        .Datum("receiptId", PaymentsReceiptId)
        .Datum("local_currency_code", LocalCurrencyCode)
        .Datum("local_amount", LocalAmount)
        .Datum("amount2", EstimatedUSDAmount)
        .Datum("status", Status);
}

}  // namespace Korvane::Metrics::KTrack

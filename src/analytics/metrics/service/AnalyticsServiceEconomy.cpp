/*
 * Records purchases with real money and movements of game currency. A purchase is checked in full
 * before `Perform` and logged without asking the sampler. An economy action has a second stage
 * inside the body, where the path is split into categories and the amount into paid and free
 * parts; either can still refuse the call. Both steps come before the record and the hook, so a
 * refused action reaches neither.
 */
#include "analytics/metrics/service/AnalyticsService.h"
#include "analytics/metrics/service/ArgumentRules.h"
#include "base/Text.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

/// Names the flow and divides the amount into its paid and free parts. Only a mixed spend is given a paid amount.
bool DivideAmount(Adapters::EconomyRecord& record, GameEconomy economy, std::optional<double> paidAmount) {
    constexpr std::string_view OnlyForMixed = "paidAmountIfMixed can only be set for GameEconomy.MixedSpend.";
    const double amount = record.Amount1;

    switch (economy) {
        case GameEconomy::Free:
            // The sign chooses the direction: 50 is a "free_credit" and -50 a "free_spend". Zero
            // counts as a credit.
            record.CurrencyFlow = amount >= 0 ? "free_credit" : "free_spend";
            record.Amount3 = amount;
            return Preconditions::NullStruct(paidAmount, OnlyForMixed);
        case GameEconomy::Paid:
            record.CurrencyFlow = amount >= 0 ? "paid_credit" : "paid_spend";
            record.Amount2 = amount;
            return Preconditions::NullStruct(paidAmount, OnlyForMixed);
        case GameEconomy::MixedSpend:
            record.CurrencyFlow = "mixed_spend";
            // The free part is what remains, with the signs kept: an amount of -100 with -30 paid
            // gives -30 in `Amount2` and -70 in `Amount3`. The fallback to 0 only lets the
            // subtraction run; a missing paid amount is refused just below, and the caller then
            // drops the half-filled record.
            record.Amount2 = paidAmount.value_or(0);
            record.Amount3 = amount - record.Amount2;
            return Preconditions::NotNullStruct(paidAmount,
                                                "paidAmountIfMixed should be set for GameEconomy.MixedSpend.");
    }
    return true;
}

}  // namespace

bool AnalyticsService::OnSuccessfulPurchase(const TransactionInfo& transactionInfo, const std::string& localCurrency,
                                            double priceInLocalCurrency, const std::string& gameCurrency,
                                            double amountOfGameCurrencyPurchased, double priceInUSD) {
    Checks checks = CheckRunning(__func__);
    checks.False(transactionInfo.TransactionId.empty(),
                 "Transaction info or transaction Id has not been set during OnSuccessfulPurchase() call.");
    checks.True(CheckCurrency(localCurrency), "Currency '{0}' is not correct during OnSuccessfulPurchase() call.",
                localCurrency);
    // Zero is refused along with negative prices. Written as "greater than zero" inside `True`,
    // the test also refuses NaN, for which the comparison is false; the same holds for the other
    // two figures.
    checks.True(priceInLocalCurrency > 0, "Local currency price '{0}' must be strictly positive.",
                priceInLocalCurrency);
    checks.False(gameCurrency.empty(), "Game currency has not been set during OnSuccessfulPurchase() call.");
    checks.True(amountOfGameCurrencyPurchased > 0, "Amount of game currency '{0}' must be strictly positive.",
                amountOfGameCurrencyPurchased);
    checks.True(priceInUSD > 0, "Product price '{0}' must be strictly positive.", priceInUSD);

    return Perform(checks, [&] {
        // The first pair is what the player received and the second what was paid in local
        // currency. The price in USD is not part of the record: it is checked above and goes only
        // to the hook.
        _track.LogPayment({.TransactionId = transactionInfo.TransactionId,
                           .Currency1 = gameCurrency,
                           .Amount1 = amountOfGameCurrencyPurchased,
                           .Currency2 = localCurrency,
                           .Amount2 = priceInLocalCurrency});
        _hooks.Raise(_hooks.SuccessfulPurchase, {transactionInfo, localCurrency, priceInLocalCurrency, gameCurrency,
                                                 amountOfGameCurrencyPurchased, priceInUSD});
    });
}

bool AnalyticsService::OnGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath,
                                           GameEconomy gameEconomy, double amount, double balanceAfter,
                                           std::optional<double> paidAmountIfMixedSpend) {
    Checks checks = CheckRunning(__func__);
    // A balance of zero is accepted, as after spending the last coin. The amount itself has no
    // check, since its sign tells a credit from a spend.
    checks.True(balanceAfter >= 0, "balanceAfter >= 0");
    checks.False(currency.empty(), "Currency can't be null or empty.");
    checks.False(categoryAndFeaturePath.empty(), "Category can't be null or empty.");

    return Perform(checks, [&] {
        // From here on the trimmed path is used, so the sampler and the hook see "shop/coins" even
        // if the caller passed blanks around it.
        const std::string path(Base::Trim(categoryAndFeaturePath));
        const std::optional<Adapters::Taxonomy> taxonomy = RetrieveCategories(path);
        if (!taxonomy) return false;

        Adapters::EconomyRecord record{
            .Amount1 = amount, .Currency1 = currency, .TotalAmount = balanceAfter, .Taxonomy = *taxonomy};
        // Done before the sampler is asked, so a wrong paid amount is refused whether or not the
        // record would have been sent.
        if (!DivideAmount(record, gameEconomy, paidAmountIfMixedSpend)) return false;

        if (_sampler.ShouldTrackGameEconomyAction(currency, path)) _track.LogEconomy(record);
        _hooks.Raise(_hooks.GameEconomyAction,
                     {currency, path, gameEconomy, amount, balanceAfter, paidAmountIfMixedSpend});
        return true;
    });
}

}  // namespace Korvane::Metrics::Analytics

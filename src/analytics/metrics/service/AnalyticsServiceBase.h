#pragma once

#include <optional>
#include <string>

#include "analytics/metrics/AnalyticsTypes.h"
#include "base/DateTime.h"
#include "core/util/Snid.h"

namespace Korvane::Metrics::Analytics {

/// What the application tells the metrics library. It belongs to the main thread.
/// Nothing throws: an operation answers false when it is refused or fails, and all but `OnCrash` need a start first.
class AnalyticsServiceBase {
public:
    virtual ~AnalyticsServiceBase() = default;

    /// Empty while there is no session.
    virtual std::string SessionId() const = 0;
    virtual void Dispose() = 0;

    // The application's life. A session outlasts a short pause, and even a kill of the process.
    virtual bool OnAppStarted() = 0;
    virtual bool OnAppPaused() = 0;
    virtual bool OnAppResumed() = 0;
    virtual bool OnAppShutdown() = 0;
    /// Ends the session and begins another; the user must have been authenticated.
    virtual bool OnRenewSession(bool isOffline) = 0;
    virtual bool SetOfflineStatus(bool isOffline) = 0;
    /// There is no timer: time is only looked at here and at the end of the other operations.
    virtual bool OnHeartBeat() = 0;
    virtual bool OnCrash(const std::string& crashInfo) = 0;

    // Performance.
    /// Reports how long the player has waited since the start, a resume or `OnStopInteractive`.
    virtual bool OnStartInteractive(const std::string& userData = {}) = 0;
    virtual bool OnStopInteractive() = 0;
    virtual bool DoTrackFrameTime(GamePhase phase, double frameTimeInMs, const std::string& userData = {}) = 0;

    // The player.
    /// Reports the installation and the device. Only the first call is accepted.
    virtual bool OnUserAuthenticated(Core::Util::Snid snid) = 0;
    virtual bool OnUserRegistered(Core::Util::Snid snid) = 0;
    virtual bool OnSetGameLanguage(const std::string& inGameLocale) = 0;
    virtual bool OnLevelUp(const std::string& level) = 0;
    virtual bool OnFtueCompleted() = 0;
    virtual bool OnTutorialCompleted(const std::string& tutorialName) = 0;
    virtual bool Count(const std::string& counter, const Parameters& parameters = {}, int value = 1) = 0;
    virtual bool OnGameAction(const std::string& gameAction, const Parameters& parameters = {}, int value = 1) = 0;

    // Notifications.
    virtual bool OnLocalNotificationScheduled(const std::string& templateName, const std::string& notificationId,
                                              Base::DateTime utcDeliveryTime) = 0;
    virtual bool OnLocalNotificationCanceled(const std::string& templateName, const std::string& notificationId) = 0;
    virtual bool OnLocalNotificationClicked(const std::string& templateName, const std::string& notificationId) = 0;
    virtual bool OnPushNotificationClicked(const std::string& sendKey) = 0;

    // Money.
    virtual bool OnSuccessfulPurchase(const TransactionInfo& transactionInfo, const std::string& localCurrency,
                                      double priceInLocalCurrency, const std::string& gameCurrency,
                                      double amountOfGameCurrencyPurchased, double priceInUSD) = 0;
    /// The path has up to four levels and may name a feature: "shop/coins@daily". A negative amount is a spend.
    virtual bool OnGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath,
                                     GameEconomy gameEconomy, double amount, double balanceAfter,
                                     std::optional<double> paidAmountIfMixedSpend = {}) = 0;
};

}  // namespace Korvane::Metrics::Analytics

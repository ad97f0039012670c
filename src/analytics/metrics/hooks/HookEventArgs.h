/*
 * Defines one argument type per hook, as plain structs that the raising code fills and the
 * subscribers read as const. They have no constructors, so a raise can name just the members it
 * knows and leave the rest at their defaults. A distinct type for each hook, even where there is
 * nothing to tell, lets the compiler reject the arguments of an unrelated one.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/metrics/AnalyticsTypes.h"
#include "base/DateTime.h"
#include "core/util/Snid.h"

// What the hooks tell their subscribers: the values of the call that each is named after.

namespace Korvane::Metrics::Analytics {

// These carry no values, so Raise can be called with the hook alone and its default argument fills
// in.
struct AppStartedEventArgs {};
struct AppShutdownEventArgs {};
struct AppPausedEventArgs {};
struct AppResumedEventArgs {};
struct StopInteractiveEventArgs {};
struct HeartBeatEventArgs {};
struct FtueCompletedEventArgs {};

struct UserAuthenticatedEventArgs {
    Core::Util::Snid Snid{};
};

struct UserRegisteredEventArgs {
    Core::Util::Snid Snid{};
};

struct SetGameLanguageEventArgs {
    std::string InGameLanguage;
};

struct StartInteractiveEventArgs {
    std::string UserData;
};

struct TrackFrameTimeEventArgs {
    // Qualified because the member bears the name of its type. The braces give it a defined value
    // if the raiser sets none.
    Analytics::GamePhase GamePhase{};
    std::string UserData;
    double FrameTimeInMs = 0;
};

struct RecordedEventArgs {
    Analytics::GamePhase GamePhase{};
    std::string UserData;
    std::string EventName;
    std::string EventUserData;
    Base::TimeSpan Duration;
    // Starts as false in the derived DiscardedRecordedEventArgs as well, so the raiser has to set
    // it there too.
    bool Discarded = false;
};

// Adds no members, but is a type of its own for its own hook. Designators can't reach members of a
// base, so it's filled with nested braces, as in {{.EventName = "x"}}.
struct DiscardedRecordedEventArgs : RecordedEventArgs {};

struct CodeFlowEventArgs {
    Analytics::GamePhase GamePhase{};
    std::string UserData;
    std::string CodeFlowName;
    std::string CodeFlowUserData;
    CodeFlowState State{};
    std::string CodeFlowInfo;
};

// Also filled through nested braces. A handler that takes a const CodeFlowEventArgs& can serve
// both hooks.
struct MissingCodeFlowEventArgs : CodeFlowEventArgs {};

struct SuccessfulPurchaseEventArgs {
    Analytics::TransactionInfo TransactionInfo;
    // Gives the unit of the price below it, just as GameCurrency does for the purchased amount.
    std::string LocalCurrency;
    double PriceInLocalCurrency = 0;
    std::string GameCurrency;
    double AmountOfGameCurrencyPurchased = 0;
    double PriceInUSD = 0;
};

struct RenewSessionEventArgs {
    bool IsOffline = false;
};

struct CrashEventArgs {
    std::string CrashInfo;
};

struct LevelUpEventArgs {
    std::string Level;
};

struct TutorialCompletedEventArgs {
    std::string TutorialName;
};

struct CountEventArgs {
    std::string Counter;
    // An int here, while the tracking facade takes its count as 64 bits.
    int Value = 0;
    Analytics::Parameters Parameters;
};

struct GameActionEventArgs {
    std::string GameAction;
    int Value = 0;
    Analytics::Parameters Parameters;
};

struct LocalNotificationScheduledEventArgs {
    std::string TemplateName;
    std::string NotificationId;
    Base::DateTime UtcDeliveryTime;
};

struct LocalNotificationCanceledEventArgs {
    std::string TemplateName;
    std::string NotificationId;
};

struct LocalNotificationClickedEventArgs {
    std::string TemplateName;
    std::string NotificationId;
};

struct PushNotificationClickedEventArgs {
    std::string SendKey;
};

struct GameEconomyActionEventArgs {
    std::string Currency;
    std::string CategoryAndFeaturePath;
    Analytics::GameEconomy GameEconomy{};
    double Amount = 0;
    double BalanceAfter = 0;
    // Empty means that the spend wasn't mixed, which differs from a mixed spend with a paid amount
    // of 0.
    std::optional<double> PaidAmountIfMixedSpend;
};

}  // namespace Korvane::Metrics::Analytics

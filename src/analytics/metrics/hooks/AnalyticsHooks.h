#pragma once

#include <string_view>
#include <type_traits>

#include "analytics/metrics/Attempt.h"
#include "analytics/metrics/hooks/HookEventArgs.h"
#include "base/Event.h"

namespace Korvane::Metrics::Analytics {

/// An event that knows its own name, for the message about raising it too late.
template <class Args>
struct Hook : Base::Event<const Args&> {
    explicit Hook(std::string_view name) : Name(name) {}

    const std::string_view Name;
};

/// Lets the application watch the metrics library. Nothing that a subscriber does changes what is sent.
class AnalyticsHooksBase {
public:
    virtual ~AnalyticsHooksBase() = default;

    /// Subscriptions stay, but nothing reaches them any more.
    virtual void Dispose() = 0;

    Hook<AppStartedEventArgs> AppStarted{"AppStarted"};
    Hook<AppShutdownEventArgs> AppShutdown{"AppShutdown"};
    Hook<AppPausedEventArgs> AppPaused{"AppPaused"};
    Hook<AppResumedEventArgs> AppResumed{"AppResumed"};
    Hook<UserAuthenticatedEventArgs> UserAuthenticated{"UserAuthenticated"};
    Hook<SetGameLanguageEventArgs> SetGameLanguage{"SetGameLanguage"};
    Hook<StartInteractiveEventArgs> StartInteractive{"StartInteractive"};
    Hook<StopInteractiveEventArgs> StopInteractive{"StopInteractive"};
    Hook<HeartBeatEventArgs> HeartBeat{"HeartBeat"};
    Hook<TrackFrameTimeEventArgs> TrackFrameTime{"TrackFrameTime"};
    Hook<RecordedEventArgs> RecordedEvent{"RecordedEvent"};
    Hook<DiscardedRecordedEventArgs> DiscardedRecordedEvent{"DiscardedRecordedEvent"};
    Hook<CodeFlowEventArgs> CodeFlow{"CodeFlow"};
    Hook<MissingCodeFlowEventArgs> MissingCodeFlow{"MissingCodeFlow"};
    Hook<SuccessfulPurchaseEventArgs> SuccessfulPurchase{"SuccessfulPurchase"};
    Hook<RenewSessionEventArgs> RenewSession{"RenewSession"};
    Hook<CrashEventArgs> Crash{"Crash"};
    Hook<LevelUpEventArgs> LevelUp{"LevelUp"};
    Hook<FtueCompletedEventArgs> FtueCompleted{"FtueCompleted"};
    Hook<TutorialCompletedEventArgs> TutorialCompleted{"TutorialCompleted"};
    Hook<UserRegisteredEventArgs> UserRegistered{"UserRegistered"};
    Hook<CountEventArgs> Count{"CountPerformed"};
    Hook<GameActionEventArgs> GameAction{"GameAction"};
    Hook<LocalNotificationScheduledEventArgs> LocalNotificationScheduled{"LocalNotificationScheduled"};
    Hook<LocalNotificationCanceledEventArgs> LocalNotificationCanceled{"LocalNotificationCanceled"};
    Hook<LocalNotificationClickedEventArgs> LocalNotificationClicked{"LocalNotificationClicked"};
    Hook<PushNotificationClickedEventArgs> PushNotificationClicked{"PushNotificationClicked"};
    Hook<GameEconomyActionEventArgs> GameEconomyAction{"GameEconomyAction"};
};

/// The raising side of the hooks. A subscriber that throws ends the raise, but never reaches the caller.
class AnalyticsHooks final : public AnalyticsHooksBase {
public:
    /// `hooks.Raise(hooks.LevelUp, {.Level = "12"})`.
    template <class Args>
    void Raise(Hook<Args>& hook, const std::type_identity_t<Args>& args = {}) {
        if (CheckNotDisposed(hook.Name) && hook.HasHandlers()) Attempt([&] { hook.Raise(args); });
    }

    void Dispose() override { _disposed = true; }

private:
    bool CheckNotDisposed(std::string_view hookName) const;

    bool _disposed = false;
};

}  // namespace Korvane::Metrics::Analytics

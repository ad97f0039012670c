/*
 * Turns what the player does, and what happens to notifications, into tracking records. The
 * operations share one shape: the checks are built first, then `Perform` runs a body that logs a
 * record and raises a hook with the caller's own arguments. The sampler decides only about the
 * record, so subscribers also hear of actions that were sampled out. Counters and game actions are
 * logged through the shared state, the other records through the track service.
 */
#include "analytics/metrics/service/AnalyticsService.h"
#include "analytics/metrics/service/ArgumentRules.h"

namespace Korvane::Metrics::Analytics {
namespace {

constexpr const char* GameActionsCounter = "game_actions";
constexpr const char* LocalNotificationChannel = "local_notif";
constexpr std::string_view NotificationArguments = "templateName or notificationId";

// Joins both names into one level, as the record has a single place for them: "daily" and "42"
// become "daily|42".
Adapters::Taxonomy GetLocalNotificationTaxonomy(const std::string& templateName, const std::string& notificationId) {
    return {.Kingdom = "game_client", .Family = templateName + "|" + notificationId};
}

}  // namespace

bool AnalyticsService::OnUserRegistered(Core::Util::Snid snid) {
    // The checks are built outside the lambda because `__func__` inside it would name the lambda's
    // call operator, and the message would no longer say which operation was refused.
    return Perform(CheckRunning(__func__), [&] {
        // The sampler has no say here, so a registration that passes the checks is logged whatever
        // the sampling. The enumerator's name goes in the first level.
        _track.LogCount(GameActionsCounter, 1, {Base::EnumName(snid)}, "Registration");
        _hooks.Raise(_hooks.UserRegistered, {snid});
    });
}

bool AnalyticsService::OnSetGameLanguage(const std::string& inGameLocale) {
    return Perform(CheckRunning(__func__, "inGameLocale", !inGameLocale.empty()), [&] {
        if (_sampler.ShouldTrackGameLanguage()) _track.LogLanguage(inGameLocale, true, {"game_locale"});
        _hooks.Raise(_hooks.SetGameLanguage, {inGameLocale});
    });
}

bool AnalyticsService::OnLevelUp(const std::string& level) {
    return Perform(CheckRunning(__func__, "level", !level.empty()), [&] {
        if (_sampler.ShouldTrackLevelUp()) _track.LogLevel(level);
        _hooks.Raise(_hooks.LevelUp, {level});
    });
}

bool AnalyticsService::OnFtueCompleted() {
    return Perform(CheckRunning(__func__), [&] {
        if (_sampler.ShouldTrackFtueCompleted()) _track.LogCount(GameActionsCounter, 1, {}, "FTUEComplete");
        _hooks.Raise(_hooks.FtueCompleted);
    });
}

bool AnalyticsService::OnTutorialCompleted(const std::string& tutorialName) {
    // Unlike the level or the locale, the tutorial's name is not checked: an empty one is accepted
    // and reaches the sampler, the record and the hook as it is.
    return Perform(CheckRunning(__func__), [&] {
        if (_sampler.ShouldTrackTutorialCompleted(tutorialName))
            _track.LogCount(GameActionsCounter, 1, {tutorialName}, "TutorialComplete");
        _hooks.Raise(_hooks.TutorialCompleted, {tutorialName});
    });
}

bool AnalyticsService::Count(const std::string& counter, const Parameters& parameters, int value) {
    return Perform(CheckRunning(__func__, "counter", !counter.empty()), [&] {
        // Binds the parameters by reference, which avoids a copy and is sound because `level` does
        // not outlive this call. `level(0)` then reads the first parameter.
        const auto level = std::bind_front(GetSafeParameter, std::cref(parameters));
        if (_sampler.ShouldTrackCount(counter, parameters))
            _state.LogSessionCount(counter, value, {level(0), level(1), level(2), level(3), level(4)});
        _hooks.Raise(_hooks.Count, {counter, value, parameters});
    });
}

bool AnalyticsService::OnGameAction(const std::string& gameAction, const Parameters& parameters, int value) {
    return Perform(CheckRunning(__func__, "gameAction", !gameAction.empty()), [&] {
        const auto level = std::bind_front(GetSafeParameter, std::cref(parameters));
        // The action takes the first of the five levels, which moves the parameters down by one:
        // for "open" with {"shop", "coins"}, the record begins "open", "shop", "coins". Only four
        // parameters fit, so a fifth is left out of the record, while the hook receives the whole
        // list. `Count` has its name in the counter and can therefore send five.
        if (_sampler.ShouldTrackGameAction(gameAction, parameters))
            _state.LogSessionCount(GameActionsCounter, value, {gameAction, level(0), level(1), level(2), level(3)});
        _hooks.Raise(_hooks.GameAction, {gameAction, value, parameters});
    });
}

bool AnalyticsService::OnLocalNotificationScheduled(const std::string& templateName, const std::string& notificationId,
                                                    Base::DateTime utcDeliveryTime) {
    Checks checks = CheckRunning(__func__, NotificationArguments, !templateName.empty() && !notificationId.empty());
    // Both conditions share one message. The comparison is strict, so a delivery time equal to the
    // present is refused, and so is a future time whose kind is not UTC. The clock is read while
    // the checks are built, before the body runs.
    checks.True(utcDeliveryTime > Base::Clock::UtcNow() && utcDeliveryTime.Kind() == Base::DateTimeKind::Utc,
                "OnLocalNotificationScheduled() has been called with a deliveryTime not in the future or not UTC.");
    return Perform(checks, [&] {
        if (_sampler.ShouldTrackLocalNotification(templateName)) {
            _track.LogMessage(LocalNotificationChannel, "c:scheduled",
                              GetLocalNotificationTaxonomy(templateName, notificationId), {.Time = utcDeliveryTime});
        }
        _hooks.Raise(_hooks.LocalNotificationScheduled, {templateName, notificationId, utcDeliveryTime});
    });
}

bool AnalyticsService::OnLocalNotificationCanceled(const std::string& templateName, const std::string& notificationId) {
    const Checks checks =
        CheckRunning(__func__, NotificationArguments, !templateName.empty() && !notificationId.empty());
    return Perform(checks, [&] {
        if (_sampler.ShouldTrackLocalNotification(templateName)) {
            _track.LogMessage(LocalNotificationChannel, "d:canceled",
                              GetLocalNotificationTaxonomy(templateName, notificationId));
        }
        _hooks.Raise(_hooks.LocalNotificationCanceled, {templateName, notificationId});
    });
}

bool AnalyticsService::OnLocalNotificationClicked(const std::string& templateName, const std::string& notificationId) {
    const Checks checks =
        CheckRunning(__func__, NotificationArguments, !templateName.empty() && !notificationId.empty());
    return Perform(checks, [&] {
        if (_sampler.ShouldTrackLocalNotification(templateName)) {
            _track.LogMessageClick(LocalNotificationChannel, "click",
                                   GetLocalNotificationTaxonomy(templateName, notificationId));
        }
        _hooks.Raise(_hooks.LocalNotificationClicked, {templateName, notificationId});
    });
}

bool AnalyticsService::OnPushNotificationClicked(const std::string& sendKey) {
    return Perform(CheckRunning(__func__, "sendKey", !sendKey.empty()), [&] {
        // The sampler is asked without the key, so it cannot treat one push notification
        // differently from another.
        if (_sampler.ShouldTrackPushNotification()) _track.LogMessageClickSendKey(sendKey, "click");
        _hooks.Raise(_hooks.PushNotificationClicked, {sendKey});
    });
}

}  // namespace Korvane::Metrics::Analytics

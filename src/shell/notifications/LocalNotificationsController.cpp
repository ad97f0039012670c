/*
 * Works out from the player's current state which of five reminders apply, and schedules them when
 * the application pauses or quits. A table pairs each reminder's getter with the notification it
 * last produced, so that an entry already filled is not scheduled twice. Regaining focus withdraws
 * them all and empties the table. The getters share two ways to find the due time, a fixed delay
 * or the moment a counter is full, and both end in Schedule, which passes the notification to the
 * manager.
 */
#include "shell/notifications/LocalNotificationsController.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/SettingsData.h"
#include "game/model/app/StartupData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/islands/Island.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/user/MyUserData.h"
#include "shell/notifications/GameNotificationsManager.h"

namespace Skerrow::Game::Notifications {

namespace {

using Channel = SkerrowNotificationChannel;

constexpr auto DontWasteDelay = Base::TimeSpan::FromHours(1);
constexpr auto BuildDelay = Base::TimeSpan::FromMinutes(10);

constexpr std::array BuildMessages{
    "Oops, did you forget to build your island? ⭐",
    "You have enough coins to build. 💰",
    "Better to use your coin before it's stolen 💰",
};

}  // namespace

LocalNotificationsController::LocalNotificationsController(
    const MyUserData& userData, GameNotificationsManager& manager, const SettingsData& settingsData,
    ApplicationEventHandler& applicationEvents, const IslandDefinitionData& islandDefinitions, StartupData& startupData)
    : _userData(userData), _manager(manager), _settingsData(settingsData), _islandDefinitions(islandDefinitions) {
    // The manager must be initialized before this controller is built, or this call throws. It
    // also drops whatever the manager restored from its last save.
    manager.CancelAllNotifications();
    manager.DismissAllNotifications();
    // Reads back the text that a reminder carried as its intent data, so that the startup data
    // knows which reminder opened the game.
    startupData.Fill(StartupReasonUtils::FromString(manager.LastIntentData()));

    Follow(applicationEvents.ApplicationPause, [this](bool isPaused) { OnApplicationPause(isPaused); });
    Follow(applicationEvents.ApplicationFocus, [this](bool hasFocus) {
        if (hasFocus) CancelAllNotifications();
    });
    Follow(applicationEvents.ApplicationQuit, [this] {
        // Nothing is cancelled first, unlike on a pause: reminders set by a pause just before the
        // quit stay as they are, and only empty entries are tried.
        if (CheckNotificationsActive()) SetNotificationsIfNecessary();
    });
}

void LocalNotificationsController::OnApplicationPause(bool isPaused) {
    // The settings check comes first on purpose of its effect: with notifications switched off it
    // cancels everything, on a resume as well as on a pause.
    if (!CheckNotificationsActive() || !isPaused) return;
    // Empties the table, so that the next call works out every reminder again from the present
    // state instead of keeping times from an earlier pause.
    CancelAllNotifications();
    SetNotificationsIfNecessary();
}

bool LocalNotificationsController::CheckNotificationsActive() {
    if (!_settingsData.NotificationsActive()) CancelAllNotifications();
    return _settingsData.NotificationsActive();
}

void LocalNotificationsController::SetNotificationsIfNecessary() {
    for (LocalNotificationInfo& info : _infos) {
        // A getter that gives null leaves the entry empty, and the next call asks it again.
        if (!info.Pending) info.Pending = (this->*info.Getter)();
    }
}

void LocalNotificationsController::CancelAllNotifications() {
    for (LocalNotificationInfo& info : _infos) {
        // The entry is emptied before the cancel, which marks it as free for
        // SetNotificationsIfNecessary.
        if (const auto pending = std::exchange(info.Pending, nullptr)) {
            // The id is read only now, through the shared object, because the manager changes it
            // when it hands a held notification to the system.
            _manager.CancelNotification(pending->Notification.Id.value());
        }
    }
    // Also reaches notifications that are not in the table, such as those the manager restored.
    _manager.CancelAllNotifications();
}

PendingNotificationPtr LocalNotificationsController::SetStartNotification() {
    Logging::Logger::Debug("setStartNotification!");
    return SetTimeBasedNotification({Channel::Start, "⚡ Energy Full Check ⚡", "🏃 Come and Hit It 🔥"}, _userData.Start,
                                    GameRules::MaxStartAmount);
}

PendingNotificationPtr LocalNotificationsController::SetRevengeNotification() {
    Logging::Logger::Debug("setRevengeNotification!");
    return SetTimeBasedNotification({Channel::Revenge, "💀 Revenge Full Check 💀", "🏃 Come and Revenge Now! 🔥"},
                                    _userData.Revenge, GameRules::MaxRevengeAmount);
}

PendingNotificationPtr LocalNotificationsController::SetDontWasteNotification() {
    // The counterpart of SetStartNotification: that one gives null once the counter is full, this
    // one until it is full, so a given amount leads to at most one of the two.
    if (_userData.Start.Amount() < GameRules::MaxStartAmount) return nullptr;
    return SetDelayedNotification({Channel::EnergyWaste, "⏰ Time Flies ⏰", "Ready to Revenge Now! 💀"}, DontWasteDelay);
}

PendingNotificationPtr LocalNotificationsController::SetBuildNotification() {
    if (!CanAffordADecor()) return nullptr;
    // The range follows the size of the array, so a message can be added there without a change
    // here. The text goes in as the title, and the body stays empty.
    const char* title = BuildMessages[Base::Random::Range(0, static_cast<int>(BuildMessages.size()))];
    return SetDelayedNotification({Channel::Build, title}, BuildDelay);
}

PendingNotificationPtr LocalNotificationsController::SetMerrinsGiftNotification() {
    const Base::TimeSpan wait = _userData.MerrinsGift.RemainingTimeUntilReady();
    // A gift that is ready already gets no reminder, as it would be due at once.
    if (wait <= Base::TimeSpan::Zero()) return nullptr;
    return SetDelayedNotification({.Channel = Channel::MerrinsGift,
                                   .Title = "A Gift is waiting for you 🏃 🎁",
                                   .IntentData = StartupReasonUtils::ToSerializableString(StartupReason::MerrinsGift)},
                                  wait);
}

bool LocalNotificationsController::CanAffordADecor() const {
    const IslandPtr island = _userData.CurrentIsland();
    // With no current island, or no prices for it, nothing counts as affordable.
    const IslandDefinition* prices = island ? _islandDefinitions.GetIslandDefinition(island->Id) : nullptr;
    if (!prices) return false;

    for (int slot = 0; island->HasSlot(slot); ++slot) {
        // Slots above zero are passed over before damage is looked at, so a repair price counts
        // only for a slot at zero or below.
        if (island->Decors[slot] > 0) continue;
        const int cost = island->IsDecorDamaged(slot) ? prices->GetRepairPrice(slot) : prices->GetBuildPrice(slot);
        // One affordable slot is enough, and an exact match counts: with 500 coins and prices of
        // 800 and 500, the second slot gives true.
        if (cost <= _userData.Coins) return true;
    }
    return false;
}

PendingNotificationPtr LocalNotificationsController::SetTimeBasedNotification(const Reminder& reminder,
                                                                              const TimerProperty& timer, int max) {
    // Before the first login the timer has no period, and the reminder would be due at once.
    if (timer.Amount() >= max || timer.Period <= Base::TimeSpan::Zero()) return nullptr;

    const Base::DateTime now = Base::Clock::Now();
    // The unit under way needs only its remaining time, and each one after it a whole period. With
    // 2 of 5, a period of 10 minutes and 4 minutes remaining, that is 4 + 10 * (5 - 1 - 2) = 24
    // minutes. With one unit missing, only the remaining time is left.
    const Base::TimeSpan untilFull = timer.RemainingTime() + timer.Period * (max - 1.0 - timer.Amount());
    Logging::Logger::Debug(Base::Format("TotalSeconds : {0}", untilFull.TotalSeconds()));
    Logging::Logger::Debug(Base::Format("RemainingTime : {0}", timer.RemainingTime()));
    Logging::Logger::Debug(Base::Format("realNow : {0}", now));
    Logging::Logger::Debug(Base::Format("remainingTimePerLife : {0}", timer.Period));
    Logging::Logger::Debug(
        Base::Format("notification : {0}, {1}", Base::EscapeControls(reminder.Body), now + untilFull));
    return Schedule(reminder, now + untilFull);
}

PendingNotificationPtr LocalNotificationsController::SetDelayedNotification(const Reminder& reminder,
                                                                            Base::TimeSpan delay) {
    const Base::DateTime due = Base::Clock::Now() + delay;
    Logging::Logger::Debug(
        Base::Format("LocalNotificationsController notif : {0}, {1}", Base::EscapeControls(reminder.Title), due));
    return Schedule(reminder, due);
}

PendingNotificationPtr LocalNotificationsController::Schedule(const Reminder& reminder, Base::DateTime deliveryTime) {
    GameNotification notification = _manager.CreateNotification();
    notification.Title = reminder.Title;
    notification.Body = reminder.Body;
    // Replaces the default channel that CreateNotification filled in. It must be the same name
    // under which NotificationInitializer registers the channel, so both take it from the enum.
    notification.Group = Base::EnumName(reminder.Channel);
    notification.DeliveryTime = deliveryTime;
    notification.SmallIcon = "notif_small";
    notification.LargeIcon = "notif_large";
    notification.ShouldAutoCancel = true;
    notification.IntentData = reminder.IntentData;
    // No id is set, so in queue mode the manager may hold the notification instead of scheduling
    // it at once.
    return _manager.ScheduleNotification(std::move(notification));
}

}  // namespace Skerrow::Game::Notifications

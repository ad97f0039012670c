#pragma once

#include <array>

#include "base/Owner.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "shell/notifications/NotificationInitializer.h"
#include "shell/notifications/PendingNotification.h"

namespace Skerrow::Game::Notifications {

/// Reminds the player of the game while it is paused or closed, and withdraws the reminders when they return.
class LocalNotificationsController : private Base::Owner {
public:
    LocalNotificationsController(const MyUserData& userData, GameNotificationsManager& manager,
                                 const SettingsData& settingsData, ApplicationEventHandler& applicationEvents,
                                 const IslandDefinitionData& islandDefinitions, StartupData& startupData);

    /// Leaves alone those that are already scheduled.
    void SetNotificationsIfNecessary();
    void CancelAllNotifications();

private:
    struct Reminder {
        SkerrowNotificationChannel Channel;
        std::string Title;
        std::string Body;
        std::string IntentData;
    };

    struct LocalNotificationInfo {
        /// Gives null when there is nothing to remind of.
        PendingNotificationPtr (LocalNotificationsController::*Getter)();
        PendingNotificationPtr Pending;
    };

    PendingNotificationPtr SetStartNotification();
    PendingNotificationPtr SetRevengeNotification();
    PendingNotificationPtr SetDontWasteNotification();
    PendingNotificationPtr SetBuildNotification();
    PendingNotificationPtr SetMerrinsGiftNotification();

    /// Due when the counter will have refilled to `max`.
    PendingNotificationPtr SetTimeBasedNotification(const Reminder& reminder, const TimerProperty& timer, int max);
    PendingNotificationPtr SetDelayedNotification(const Reminder& reminder, Base::TimeSpan delay);
    PendingNotificationPtr Schedule(const Reminder& reminder, Base::DateTime deliveryTime);

    bool CanAffordADecor() const;
    /// Cancels everything when the player has switched notifications off.
    bool CheckNotificationsActive();
    void OnApplicationPause(bool isPaused);

    const MyUserData& _userData;
    GameNotificationsManager& _manager;
    const SettingsData& _settingsData;
    const IslandDefinitionData& _islandDefinitions;
    std::array<LocalNotificationInfo, 5> _infos{{
        {&LocalNotificationsController::SetStartNotification},
        {&LocalNotificationsController::SetRevengeNotification},
        {&LocalNotificationsController::SetDontWasteNotification},
        {&LocalNotificationsController::SetBuildNotification},
        {&LocalNotificationsController::SetMerrinsGiftNotification},
    }};
};

}  // namespace Skerrow::Game::Notifications

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Owner.h"
#include "shell/notifications/PendingNotificationsSerializer.h"

namespace Skerrow::Game::Notifications {

/// How the manager treats notifications while the application is in the foreground.
struct OperatingMode {
    /// Holds them back until the application goes to the background.
    bool Queue = false;
    /// Cancels them all when it returns.
    bool ClearOnForegrounding = false;
    /// After that, schedules again those that are marked for it.
    bool RescheduleAfterClearing = false;
};

/// Schedules local notifications through the system, and remembers them while the application is away.
/// Everything but `Initialize` throws until that has been called.
class GameNotificationsManager : private Base::Owner {
public:
    static constexpr std::string_view DefaultFilename = "notifications.bin";
    /// A held notification that is due sooner than this is not worth handing over.
    static constexpr auto MinimumNotificationTime = Base::TimeSpan::FromSeconds(2);

    explicit GameNotificationsManager(Platform::INotificationCenter& platform) : _platform(platform) {}

    OperatingMode Mode;
    /// Numbers held notifications in the order of their delivery.
    bool AutoBadging = true;
    /// The file in the data folder, unless one is set before `Initialize`.
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;

    /// It came due in the foreground.
    Base::Event<PendingNotificationPtr> LocalNotificationDelivered;
    /// Its time passed while it was held.
    Base::Event<PendingNotificationPtr> LocalNotificationExpired;

    /// The first channel is the default one.
    void Initialize(std::span<const GameNotificationChannel> channels);
    bool Initialized() const { return _initialized; }
    const std::vector<PendingNotificationPtr>& PendingNotifications() const { return _pending; }

    GameNotification CreateNotification() const;
    PendingNotificationPtr ScheduleNotification(GameNotification notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    /// What the notification that opened the application carried.
    std::string LastIntentData() const;

    void Tick();

private:
    void RequireInitialized() const;
    void OnForegrounding();
    void OnBackgrounding();
    void HandOverHeld();
    void AssignBadges();
    void HandOver(PendingNotification& pending);
    std::vector<GameNotification> NotificationsToRestore() const;
    PendingNotificationPtr TakePending(std::optional<int> id);

    Platform::INotificationCenter& _platform;
    std::vector<PendingNotificationPtr> _pending;
    std::string _defaultChannelId;
    bool _initialized = false;
};

}  // namespace Skerrow::Game::Notifications

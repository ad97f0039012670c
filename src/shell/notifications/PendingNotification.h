#pragma once

#include <memory>

#include "platform/notifications/INotificationCenter.h"

namespace Skerrow::Game::Notifications {

using GameNotification = Platform::Notification;
using GameNotificationChannel = Platform::NotificationChannel;

/// A notification that has yet to be delivered.
struct PendingNotification {
    GameNotification Notification;
    /// The system has it; until then the manager holds it.
    bool Scheduled = false;
    /// It is to come back after the manager has cleared all, in the mode that does so.
    bool Reschedule = false;
};

using PendingNotificationPtr = std::shared_ptr<PendingNotification>;

}  // namespace Skerrow::Game::Notifications

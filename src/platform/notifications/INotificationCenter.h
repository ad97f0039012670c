#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"

namespace Platform {

/// The system's levels of importance.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

/// What the lock screen shows.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

/// A kind of notification that the player can configure in the system's settings.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

/// One local notification.
struct Notification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    /// The id of its channel.
    std::string Group;
    std::optional<int> BadgeNumber;
    /// On the local clock; none for at once.
    std::optional<Base::DateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShouldAutoCancel = false;
    /// Handed back to the application when the notification opens it.
    std::string IntentData;
};

/// The operating system's local notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    /// A notification has come due while the application is running.
    Base::Event<const Notification&> OnReceived;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SetInForeground(bool inForeground) = 0;

    /// Gives the notification's id, which the system picks if it has none.
    virtual int Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAllDisplayed() = 0;

    /// The intent data of the notification that opened the application; empty if none did.
    virtual std::string LastIntentData() const = 0;
};

}  // namespace Platform

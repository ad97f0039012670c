#pragma once

#include <map>

#include "platform/notifications/INotificationCenter.h"

namespace Platform {

/// Keeps notifications in memory. None comes due by itself, since the desktop has nowhere to show it.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    /// What the notification that opened the application carried.
    std::string LaunchIntentData;

    std::vector<NotificationChannel> Channels;
    /// By id.
    std::map<int, Notification> Scheduled;
    std::map<int, Notification> Displayed;

    /// Lets a scheduled notification come due.
    void Deliver(int id);

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    void SetInForeground(bool inForeground) override { _inForeground = inForeground; }
    int Schedule(Notification notification) override;
    void Cancel(int id) override { Scheduled.erase(id); }
    void CancelAllScheduled() override { Scheduled.clear(); }
    void Dismiss(int id) override { Displayed.erase(id); }
    void DismissAllDisplayed() override { Displayed.clear(); }
    std::string LastIntentData() const override { return LaunchIntentData; }

private:
    int _lastId = 0;
    bool _inForeground = true;
};

}  // namespace Platform

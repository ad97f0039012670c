#include "platform/notifications/DesktopNotificationCenter.h"

namespace Platform {

int DesktopNotificationCenter::Schedule(Notification notification) {
    if (!notification.Id) notification.Id = ++_lastId;
    const int id = *notification.Id;
    Scheduled[id] = std::move(notification);
    return id;
}

void DesktopNotificationCenter::Deliver(int id) {
    const auto due = Scheduled.extract(id);
    if (!due) return;
    Displayed[id] = due.mapped();
    if (_inForeground) OnReceived.Raise(due.mapped());
}

}  // namespace Platform

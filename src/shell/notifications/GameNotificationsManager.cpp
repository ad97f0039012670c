/*
 * Keeps a list of pending notifications beside the system's own schedule and moves entries between
 * the two as the application gains and loses focus. In queue mode a new notification normally
 * waits in the list and is handed to the system when focus is lost; otherwise it goes there at
 * once. Losing focus also saves what should come back, and gaining it rebuilds the list from that
 * save. Initialize has to come first, and held notifications expire only when Tick is called.
 */
#include "shell/notifications/GameNotificationsManager.h"

#include <algorithm>
#include <limits>

#include "base/Clock.h"
#include "base/Exception.h"
#include "base/Random.h"
#include "engine/host/Host.h"

namespace Skerrow::Game::Notifications {

namespace {

/// Only a notification with a delivery time is ever held.
bool IsHeldAndDueBefore(const PendingNotification& pending, Base::DateTime time) {
    // An empty delivery time would compare as earlier than any time and so count as due, hence the
    // rule above. The comparison is strict: one due exactly at the given time is kept.
    return !pending.Scheduled && pending.Notification.DeliveryTime < time;
}

}  // namespace

void GameNotificationsManager::Initialize(std::span<const GameNotificationChannel> channels) {
    // The flag is set before the rest, because OnForegrounding below may call
    // ScheduleNotification, which throws while it is unset.
    if (std::exchange(_initialized, true)) {
        throw Base::InvalidOperationException("NotificationsManager already initialized.");
    }
    if (!channels.empty()) _defaultChannelId = channels.front().Id;
    for (const GameNotificationChannel& channel : channels) _platform.RegisterChannel(channel);

    Engine::Host& host = Engine::Host::Current();
    if (!Serializer) Serializer = std::make_unique<FileNotificationsSerializer>(host.DataPath() / DefaultFilename);

    Follow(host.OnFocusChange, [this](bool hasFocus) { hasFocus ? OnForegrounding() : OnBackgrounding(); });
    Follow(_platform.OnReceived, [this, &host](const GameNotification& received) {
        if (!host.HasFocus()) return;
        // Taking it off the list first means that a handler no longer finds it among the pending
        // ones, and an id that is not listed raises nothing.
        if (const PendingNotificationPtr pending = TakePending(received.Id)) LocalNotificationDelivered.Raise(pending);
    });
    OnForegrounding();
}

void GameNotificationsManager::RequireInitialized() const {
    if (!_initialized) throw Base::InvalidOperationException("Must call Initialize() first.");
}

GameNotification GameNotificationsManager::CreateNotification() const {
    RequireInitialized();
    return {.Group = _defaultChannelId};
}

PendingNotificationPtr GameNotificationsManager::ScheduleNotification(GameNotification notification) {
    RequireInitialized();
    // One that already has an id goes straight to the system even in queue mode, as do saved ones
    // that are scheduled again.
    const bool isHeld = Mode.Queue && notification.DeliveryTime && !notification.Id;
    const auto pending = std::make_shared<PendingNotification>(std::move(notification));
    if (isHeld) {
        // This id lets the caller cancel the notification while it is held. HandOver replaces it
        // with the system's, so read it from the shared object when it is needed instead of
        // keeping a copy.
        pending->Notification.Id = Base::Random::Range(0, std::numeric_limits<int>::max());
    } else {
        HandOver(*pending);
    }
    return _pending.emplace_back(pending);
}

void GameNotificationsManager::HandOver(PendingNotification& pending) {
    pending.Notification.Id = _platform.Schedule(pending.Notification);
    pending.Scheduled = true;
}

void GameNotificationsManager::CancelNotification(int id) {
    RequireInitialized();
    _platform.Cancel(id);
    TakePending(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    _platform.CancelAllScheduled();
    _pending.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    _platform.Dismiss(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    _platform.DismissAllDisplayed();
}

std::string GameNotificationsManager::LastIntentData() const {
    RequireInitialized();
    return _platform.LastIntentData();
}

PendingNotificationPtr GameNotificationsManager::TakePending(std::optional<int> id) {
    const auto found = std::ranges::find(_pending, id, [](const auto& pending) { return pending->Notification.Id; });
    if (found == _pending.end()) return nullptr;
    PendingNotificationPtr taken = *found;
    _pending.erase(found);
    return taken;
}

void GameNotificationsManager::Tick() {
    if (!Mode.Queue) return;
    // Over a copy, since a handler may schedule or cancel.
    for (const PendingNotificationPtr& pending : std::vector(_pending)) {
        if (!IsHeldAndDueBefore(*pending, Base::Clock::Now())) continue;
        // Erasing tells whether it is still listed: one that an earlier handler cancelled during
        // this pass is gone, and no expiry is raised for it.
        if (std::erase(_pending, pending) > 0) LocalNotificationExpired.Raise(pending);
    }
}

void GameNotificationsManager::OnForegrounding() {
    // Emptied first, or a notification could be listed twice, once from before and once from the
    // save.
    _pending.clear();
    _platform.SetInForeground(true);
    if (Mode.ClearOnForegrounding) _platform.CancelAllScheduled();

    for (GameNotification& saved : Serializer->Deserialize()) {
        if (saved.DeliveryTime <= Base::Clock::Now()) continue;
        if (!Mode.ClearOnForegrounding) {
            // The system still has these, so they are only listed again, not scheduled a second
            // time.
            _pending.push_back(std::make_shared<PendingNotification>(std::move(saved), /*Scheduled=*/true));
        } else if (Mode.RescheduleAfterClearing) {
            // The mark is not part of what is saved, so it is set anew to let the notification
            // survive the next round as well.
            ScheduleNotification(std::move(saved))->Reschedule = true;
        }
    }
}

void GameNotificationsManager::OnBackgrounding() {
    _platform.SetInForeground(false);
    // Has to precede the save, which takes only scheduled notifications and needs the ids that the
    // system gives them.
    if (Mode.Queue) HandOverHeld();
    Serializer->Serialize(NotificationsToRestore());
}

void GameNotificationsManager::HandOverHeld() {
    const Base::DateTime soonest = Base::Clock::Now() + MinimumNotificationTime;
    // With a minimum of two seconds and the time at 12:00:00, one due at 12:00:01 is dropped
    // without an event and one due at 12:00:02 is kept.
    std::erase_if(_pending, [&](const auto& pending) { return IsHeldAndDueBefore(*pending, soonest); });

    const auto lacksBadge = [](const auto& pending) { return !pending->Notification.BadgeNumber; };
    // Badges are set before the loop below, since the system gets each notification as it is at
    // that moment.
    if (AutoBadging && std::ranges::any_of(_pending, lacksBadge)) AssignBadges();

    for (const PendingNotificationPtr& pending : _pending) {
        if (!pending->Scheduled) HandOver(*pending);
    }
}

void GameNotificationsManager::AssignBadges() {
    std::ranges::stable_sort(_pending, {}, [](const auto& pending) { return pending->Notification.DeliveryTime; });
    int badge = 0;
    for (const PendingNotificationPtr& pending : _pending) {
        // Only held ones are counted: with held, scheduled, held in order of time, the held ones
        // get 1 and 2 and the scheduled one keeps its badge. A badge already set on a held one is
        // overwritten.
        if (!pending->Scheduled) pending->Notification.BadgeNumber = ++badge;
    }
}

std::vector<GameNotification> GameNotificationsManager::NotificationsToRestore() const {
    std::vector<GameNotification> notifications;
    for (const PendingNotificationPtr& pending : _pending) {
        // Without clearing, all scheduled ones with a time are saved; with clearing and
        // rescheduling, only the marked ones; with clearing alone, none.
        const bool comesBack = !Mode.ClearOnForegrounding || (Mode.RescheduleAfterClearing && pending->Reschedule);
        if (comesBack && pending->Scheduled && pending->Notification.DeliveryTime) {
            notifications.push_back(pending->Notification);
        }
    }
    return notifications;
}

}  // namespace Skerrow::Game::Notifications

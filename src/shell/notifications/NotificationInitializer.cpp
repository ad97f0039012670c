/*
 * Starts the push SDK and then hands the game's channels to the notifications manager. It must run
 * once, before LocalNotificationsController is built, because that controller's constructor
 * already calls methods that need an initialized manager.
 */
#include "shell/notifications/NotificationInitializer.h"

#include "game/model/app/DeploymentSettings.h"
#include "platform/push/IPushSdk.h"
#include "shell/notifications/GameNotificationsManager.h"

namespace Skerrow::Game::Notifications {

namespace {

GameNotificationChannel Channel(SkerrowNotificationChannel id, std::string name, std::string description) {
    return {.Id = Base::EnumName(id), .Name = std::move(name), .Description = std::move(description)};
}

}  // namespace

void NotificationInitializer::Initialize() {
    // A push that is opened only brings the game to the front.
    _pushSdk.Start(_settings.PushAppId, [] {});
    _pushSdk.SetInFocusDisplay(Platform::InFocusDisplay::Notification);

    using enum SkerrowNotificationChannel;
    // The order matters at the front: the manager takes the first channel, here EnergyWaste, as
    // the default for notifications that name no other.
    const GameNotificationChannel channels[] = {
        Channel(EnergyWaste, "EnergyWaste Channel", "EnergyWaste local notifications"),
        Channel(Start, "Start Channel", "Start local notifications"),
        Channel(Revenge, "Revenge Channel", "Revenge local notifications"),
        Channel(Build, "Build Channel", "Build local notifications"),
        Channel(MerrinsGift, "Merrin's Gift Channel", "Merrin's Gift local notifications"),
    };
    // A second call throws, since the manager can be initialized only once.
    _manager.Initialize(channels);
}

}  // namespace Skerrow::Game::Notifications

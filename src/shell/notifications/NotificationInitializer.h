#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Platform {
class IPushSdk;
}

namespace Skerrow::Game::Notifications {

class GameNotificationsManager;

/// A channel's id is the value's name.
NAMED_ENUM(SkerrowNotificationChannel, EnergyWaste, Start, Revenge, Build, MerrinsGift);

/// Starts the push SDK, and the local notifications with the game's channels.
class NotificationInitializer {
public:
    NotificationInitializer(GameNotificationsManager& manager, Platform::IPushSdk& pushSdk,
                            const DeploymentSettings& settings)
        : _manager(manager), _pushSdk(pushSdk), _settings(settings) {}

    void Initialize();

private:
    GameNotificationsManager& _manager;
    Platform::IPushSdk& _pushSdk;
    const DeploymentSettings& _settings;
};

}  // namespace Skerrow::Game::Notifications

#pragma once

#include "base/Owner.h"
#include "game/model/signals/ConnectionSignals.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Engine {
class SignalBus;
}

namespace Platform {
class IPushSdk;
}

namespace Skerrow::Game::Notifications {

/// Has the push service's id of this device sent to the web API after each login, until that has confirmed it.
class RemotePushPlayerIdController : private Base::Owner {
public:
    RemotePushPlayerIdController(Engine::SignalBus& signalBus, IKorvanePackageProvider& packageProvider,
                                 Platform::IPushSdk& pushSdk);

    void OneSignalIdSentSuccessfully(const RemotePlayerIdSentSignal& signal);

private:
    void LoginCompleted();
    void OneSignalIdsAvailable(const std::string& playerId);

    Engine::SignalBus& _signalBus;
    Platform::IPushSdk& _pushSdk;
};

}  // namespace Skerrow::Game::Notifications

#pragma once

#include "base/Owner.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/ConnectionSignals.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers {

/// Keeps the game connected: it starts each login, retries those that fail, and picks the scene once one succeeds.
class ConnectionStateController : private Base::Owner {
public:
    ConnectionStateController(Engine::SignalBus& signalBus, ConnectionData& connectionData, SceneData& sceneData,
                              LoadingData& loadingData, const TutorialData& tutorialData,
                              const ReconnectData& reconnectData, MyUserData& userData,
                              IKorvanePackageProvider& packageProvider);

    void Initialize() { Connect(); }
    void Dispose() { _retryTween.Kill(); }

    void Connect();
    /// Connects in three seconds, or at the first later check that finds the device online.
    void RetryConnection();

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);
    void OnConnectionFlowStart() { Connect(); }
    void OnWebStateErrorSignal(const ConnectionErrorSignal& signal);

private:
    void ConnectSilently();
    void ConnectOnceCovered();
    void OnConnected();

    Engine::SignalBus& _signalBus;
    ConnectionData& _connectionData;
    SceneData& _sceneData;
    LoadingData& _loadingData;
    const TutorialData& _tutorialData;
    const ReconnectData& _reconnectData;
    MyUserData& _userData;
    Korvane::Core::Net::NetStatusBase& _netStatus;
    Engine::OwnedTween _retryTween;
    bool _isWaitingForCover = false;
};

}  // namespace Skerrow::Game::Controllers

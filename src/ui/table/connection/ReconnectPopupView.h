#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/model/app/AppStates.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

class LoadingTexture;

/// Lies over the loading screen while the connection is lost, with a button to try again.
class ReconnectPopupView : public Engine::Component {
public:
    explicit ReconnectPopupView(Engine::Handle<Engine::Button> reconnectButton);

    void Initialize(Engine::SignalBus& signalBus, LoadingTexture& loadingTexture, LoadingData& loadingData,
                    const ConnectionData& connectionData, const TutorialData& tutorialData);

private:
    void OnDestroy() override;

    void OnConnectionStateChange(ConnectionState state);
    void OnSceneStarted();
    void Open();
    void Close();

    Engine::Handle<Engine::Button> _reconnectButton;
    Engine::Handle<LoadingTexture> _loadingTexture;
    LoadingData* _loadingData = nullptr;
    const ConnectionData* _connectionData = nullptr;
    const TutorialData* _tutorialData = nullptr;
    /// Set once a switch away from this scene has begun; from then on the next scene's popup offers any retry.
    bool _isLeaving = false;
};

}  // namespace Skerrow::Game::Views::Screens

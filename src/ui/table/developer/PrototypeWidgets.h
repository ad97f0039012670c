#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"

namespace Engine {
class InputField;
class Toggle;
}  // namespace Engine

// The widgets that go with the developers' panels.
namespace Skerrow::Game::Views::Testers {

/// Overrides the game server's address and port from the next connection on.
class PrototypeServerSetterView : public Engine::Component {
public:
    /// The address's parent holds both fields, and is shown while the override is on.
    PrototypeServerSetterView(Engine::Handle<Engine::Toggle> toggle, Engine::Handle<Engine::InputField> serverAddress,
                              Engine::Handle<Engine::InputField> serverPort);

    void Initialize(GameServerData& gameServerData);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
    void Store();

    Engine::Handle<Engine::Toggle> _toggle;
    Engine::Handle<Engine::InputField> _serverAddress;
    Engine::Handle<Engine::InputField> _serverPort;
    GameServerData* _gameServerData = nullptr;
};

/// Has the toggle on its object send a test build to the production web server.
class PrototypeProductionServerSetter : public Engine::Component {
public:
    void Initialize(GameServerData& gameServerData);
};

/// Has the button on its object appear when a game is over, and lead to the main screen.
class PrototypeBackToMainMenuButton : public Engine::Component {
public:
    void Initialize(SceneData& sceneData);
    void OnGameOver();
};

}  // namespace Skerrow::Game::Views::Testers

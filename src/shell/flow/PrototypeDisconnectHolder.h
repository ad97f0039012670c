#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers {

/// Gives a developer's button the means to wipe the stored player and drop the socket.
class PrototypeDisconnectHolder : public Engine::Component {
public:
    void Initialize(Engine::SignalBus& signalBus, UserData& userData);
    void Disconnect();

private:
    Engine::SignalBus* _signalBus = nullptr;
    UserData* _userData = nullptr;
};

}  // namespace Skerrow::Game::Controllers

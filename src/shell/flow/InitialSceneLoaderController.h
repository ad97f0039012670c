#pragma once

#include "engine/scene/World.h"
#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Controllers {

/// Brings up the common scene from the start scene.
class InitialSceneLoaderController {
public:
    void Initialize() { Engine::World::Current().LoadScene(Base::EnumName(SceneType::Common)); }
};

}  // namespace Skerrow::Game::Controllers

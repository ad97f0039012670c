#pragma once

#include "scenes/meta/MainMenuStage.h"

namespace Skerrow::Game::Scenes {

/// The views of the main screen that its installer binds.
struct MainMenuScene {
    MainMenuStage Stage;
};

MainMenuScene BuildMainMenuScene(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

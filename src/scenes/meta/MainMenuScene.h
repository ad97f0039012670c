#pragma once

#include "scenes/meta/MainMenuInterface.h"
#include "scenes/meta/MainMenuIslands.h"
#include "scenes/meta/MainMenuStage.h"

namespace Skerrow::Game::Scenes {

/// The views of the main screen that its installer binds.
struct MainMenuScene {
    MainMenuStage Stage;
    MainMenuInterface Interface;
    MainMenuIslands Islands;
};

MainMenuScene BuildMainMenuScene(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

#include "scenes/meta/MainMenuScene.h"

namespace Skerrow::Game::Scenes {

MainMenuScene BuildMainMenuScene(Engine::Scene& scene) {
    const MainMenuStage stage = BuildMainMenuStage(scene);
    return {.Stage = stage, .Interface = BuildMainMenuInterface(stage)};
}

}  // namespace Skerrow::Game::Scenes

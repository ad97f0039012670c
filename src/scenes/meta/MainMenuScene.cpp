/*
 * Builds the main screen in a fixed order: the stage, the interface, then the islands, which need
 * the HUD.
 */
#include "scenes/meta/MainMenuScene.h"

namespace Skerrow::Game::Scenes {

MainMenuScene BuildMainMenuScene(Engine::Scene& scene) {
    const MainMenuStage stage = BuildMainMenuStage(scene);
    const MainMenuInterface ui = BuildMainMenuInterface(stage);
    return {.Stage = stage, .Interface = ui, .Islands = BuildMainMenuIslands(stage, ui.Hud.StatusView)};
}

}  // namespace Skerrow::Game::Scenes

#pragma once

#include "scenes/meta/MainMenuStage.h"
#include "ui/meta/unlock/NewIslandUnlockView.h"

namespace Skerrow::Game::Scenes {

/// Adds the fireworks, the congratulation, the gift box and its card.
Views::NewIslandUnlockView& AddNewIslandUnlock(const MainMenuStage& stage,
                                               std::vector<Engine::Handle<Engine::Selectable>> lockedMeanwhile);

}  // namespace Skerrow::Game::Scenes

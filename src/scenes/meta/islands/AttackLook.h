#pragma once

#include "engine/scene/Scene.h"
#include "ui/meta/attack/MainScreenTargetIslandView.h"

namespace Skerrow::Game::Scenes {

/// Adds the place of another player's island, and the bomb, the spade and the shield that act on it.
Views::MainScreenTargetIslandView& AddTargetIsland(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

/*
 * Adds the scrolling map of theme cards, and the booth whose camera takes pictures of islands.
 */
#pragma once

#include "scenes/meta/MainMenuStage.h"
#include "ui/meta/map/IslandPhotoBooth.h"
#include "ui/meta/map/MapView.h"

namespace Skerrow::Game::Scenes {

Views::MapView& AddMap(const MainMenuStage& stage, Engine::Button& mapButton);
Views::IslandPhotoBooth& AddPhotoBooth(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

#pragma once

#include "engine/scene/Scene.h"
#include "ui/table/tutorial/TutorialOverlay.h"

namespace Skerrow::Game::Scenes {

/// What the tutorial lays over the table and the main screen, with its exit button and its loading screen.
Controllers::Tutorial::TutorialOverlay BuildTutorialScene(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

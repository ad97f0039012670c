#pragma once

#include "scenes/meta/MainMenuStage.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"

namespace Skerrow::Game::Scenes {

/// Adds all that a theme dresses: backdrop, frames, clouds and sky, and the banner, which goes into `bannerParent`.
Views::MainScreenThemeApplier& AddThemeApplier(const MainMenuStage& stage, Engine::RectTransform& bannerParent);

}  // namespace Skerrow::Game::Scenes

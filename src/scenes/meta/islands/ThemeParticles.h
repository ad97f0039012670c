#pragma once

namespace Skerrow::Game::Scenes {

/// Makes the weather of each theme loadable as a template, which places itself on the main screen's stage.
void RegisterThemeParticles();

}  // namespace Skerrow::Game::Scenes

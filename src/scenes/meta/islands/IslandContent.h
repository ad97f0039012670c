#pragma once

namespace Skerrow::Game::Scenes {

/// Makes the themes and islands of the baked table, and the themes' particle effects, loadable by their keys.
void RegisterIslandContent();

}  // namespace Skerrow::Game::Scenes

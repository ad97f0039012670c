#pragma once

#include "game/model/Forward.h"

namespace Engine {
class World;
}

namespace Skerrow::Game::App {

/// Readies a new world for the game on the desktop, and asks for the first scene. Nothing runs until the next frame.
void StartGame(Engine::World& world, const DeploymentSettings& settings);

}  // namespace Skerrow::Game::App

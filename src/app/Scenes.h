#pragma once

namespace Engine {
class World;
}

namespace Skerrow::Game::App {

/// Makes every scene of the game known to the world, under the name of its `SceneType`.
void RegisterScenes(Engine::World& world);

}  // namespace Skerrow::Game::App

#pragma once

namespace Engine {
class Scene;
}

/// Composes the card table each time its scene loads: for the tutorial's game while that runs, else for an online one.
namespace Skerrow::Game::Injection::GameInstaller {

void InstallBindings(Engine::Scene& scene);

}  // namespace Skerrow::Game::Injection::GameInstaller

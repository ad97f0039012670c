#pragma once

namespace Engine {
class Scene;
}

/// Composes the main screen each time its scene loads.
namespace Skerrow::Game::Injection::MainMenuInstaller {

void InstallBindings(Engine::Scene& scene);

}  // namespace Skerrow::Game::Injection::MainMenuInstaller

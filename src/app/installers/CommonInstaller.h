#pragma once

namespace Engine {
class Scene;
}

/// The second scene: every model, client and controller that outlives a screen. It stays for the whole run.
namespace Skerrow::Game::Injection::CommonInstaller {

void InstallBindings(Engine::Scene& scene);

}  // namespace Skerrow::Game::Injection::CommonInstaller

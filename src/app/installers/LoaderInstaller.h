#pragma once

namespace Engine {
class Scene;
}

/// The first scene: the log, the loading screen and what switches scenes. It stays for the whole run.
namespace Skerrow::Game::Injection::LoaderInstaller {

void InstallBindings(Engine::Scene& scene);

}  // namespace Skerrow::Game::Injection::LoaderInstaller

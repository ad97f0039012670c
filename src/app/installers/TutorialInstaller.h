#pragma once

namespace Engine {
class Scene;
}

/// Composes the scene "Tutorial", and lends its views to the scenes that are loaded while it lasts.
namespace Skerrow::Game::Injection::TutorialInstaller {

void InstallBindings(Engine::Scene& scene);

}

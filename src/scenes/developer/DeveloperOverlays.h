#pragma once

namespace Engine {
class Scene;
}

namespace Skerrow::Game::Scenes {

// Each adds the developers' panel of one scene, with the widgets that go with it. In a production build they are gone
// before the scene's first frame.

void AddPreLoadOverlay(Engine::Scene& scene);
void AddGameOverlay(Engine::Scene& scene);
void AddMainScreenOverlay(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes

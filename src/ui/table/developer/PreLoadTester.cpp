/*
 * Keeps the panel only until a scene is entered: it destroys its object at once if one is current,
 * else when a change begins.
 */
#include "ui/table/developer/PreLoadTester.h"

#include "engine/scene/GameObject.h"
#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Views::Testers {

void PreLoadTester::OnStart() {
    SceneData& sceneData = Service<SceneData>();
    if (sceneData.CurrentScene != SceneType::None) return Object().Destroy();
    Follow(sceneData.OnSceneChangeInitiated, [this] { Object().Destroy(); });
}

}  // namespace Skerrow::Game::Views::Testers

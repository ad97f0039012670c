/*
 * Reports its scene type to SceneData on start, using the pointer set by Initialize.
 */
#include "shell/flow/SceneLoadInformer.h"

#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Controllers {

void SceneLoadInformer::OnStart() {
    _sceneData->CompleteOngoingSceneChange(_sceneType);
}

}  // namespace Skerrow::Game::Controllers

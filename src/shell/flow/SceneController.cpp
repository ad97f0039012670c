/*
 * Swaps scenes in steps: cover the screen, unload the old scene, load the current one, uncover.
 * Each step starts the next when its operation completes, and a request that arrives meanwhile
 * only marks the load as outdated.
 */
#include "shell/flow/SceneController.h"

#include "engine/scene/World.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Controllers {

SceneController::SceneController(SceneData& sceneData, LoadingData& loadingData)
    : _sceneData(sceneData), _loadingData(loadingData) {
    Follow(sceneData.OnSceneChangeInitiated, [this] { OnSceneChange(); });
    Follow(sceneData.OnSceneChangeCompleted, [this] { _isLoadOutdated = false; });
}

void SceneController::OnSceneChange() {
    _isLoadOutdated = true;
    _sceneData.LastOperation = nullptr;
    // Has to precede BeginLoading, or it would drop this controller's own request too.
    _loadingData.ClearCausers();
    _loadingData.BeginLoading(this, [this] {
        // During a switch this starts nothing; OnSceneLoaded sees the flag and goes round again.
        if (!std::exchange(_isSwitching, true)) ReplaceScene();
    });
}

void SceneController::ReplaceScene() {
    const SceneType old = std::exchange(_loadedScene, SceneType::None);
    if (old == SceneType::None) return LoadNewScene();

    const auto unload = Engine::World::Current().UnloadScene(Base::EnumName(old));
    _operationEnd = unload->OnCompleted.Subscribe([this] { LoadNewScene(); });
}

void SceneController::LoadNewScene() {
    // Read only now, so a request made during the unload is already answered. If B is replaced by
    // C while A unloads, B is never loaded; if B is already loading, it is finished, unloaded and
    // followed by C.
    const SceneType scene = _sceneData.CurrentScene;
    _isLoadOutdated = false;
    _sceneData.LastOperation = Engine::World::Current().LoadScene(Base::EnumName(scene));
    _operationEnd = _sceneData.LastOperation->OnCompleted.Subscribe([this, scene] { OnSceneLoaded(scene); });
}

void SceneController::OnSceneLoaded(SceneType scene) {
    Engine::World& world = Engine::World::Current();
    if (Engine::Scene* loaded = world.FindScene(Base::EnumName(scene))) {
        // If the scene is not found, the field stays None and the next switch skips the unload.
        _loadedScene = scene;
        world.SetActiveScene(*loaded);
    }
    if (_isLoadOutdated) return ReplaceScene();

    _isSwitching = false;
    _loadingData.EndLoading(this);
}

}  // namespace Skerrow::Game::Controllers

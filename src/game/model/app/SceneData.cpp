/*
 * Announces the start and the completion of a scene change. Both scene fields are updated before
 * the first event, and switching to the current scene does nothing.
 */
#include "game/model/app/SceneData.h"

#include <utility>

namespace Skerrow::Game::Models::Data {

void SceneData::SwitchScene(SceneType newScene) {
    if (newScene == CurrentScene) return;
    PreviousScene = std::exchange(CurrentScene, newScene);
    OnSceneChangeInitiated.Raise(PreviousScene, newScene);
}

void SceneData::CompleteOngoingSceneChange(SceneType sourceScene) {
    if (sourceScene == CurrentScene) OnSceneChangeCompleted.Raise(PreviousScene, sourceScene);
}

}  // namespace Skerrow::Game::Models::Data

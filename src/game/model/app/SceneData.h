#pragma once

#include <memory>

#include "base/Event.h"
#include "game/model/app/AppStates.h"

namespace Engine {
class SceneOperation;
}

namespace Skerrow::Game::Models::Data {

/// Which scene is shown, and the change from one to the next.
class SceneData {
public:
    /// Both carry the previous and the new scene.
    Base::Event<SceneType, SceneType> OnSceneChangeInitiated;
    Base::Event<SceneType, SceneType> OnSceneChangeCompleted;

    SceneType CurrentScene = SceneType::None;
    SceneType PreviousScene = SceneType::None;
    /// The latest scene load, or null.
    std::shared_ptr<Engine::SceneOperation> LastOperation;

    void SwitchScene(SceneType newScene);
    /// Called by a scene once it has started; ignored when that scene is no longer the current one.
    void CompleteOngoingSceneChange(SceneType sourceScene);
};

}  // namespace Skerrow::Game::Models::Data

/*
 * Declares a view built on a bar and a set of gears, with handlers for scene changes and loading
 * states, and with tweens that are cleared whenever it is disabled.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/Forward.h"
#include "game/model/app/AppStates.h"

namespace Engine {
class Image;
}

namespace Skerrow::Game::Views::Tutorial {

/// Covers the screen while a new player goes from the card game to the island.
class TutorialLoadingView : public Engine::Component {
public:
    static constexpr float FullRotationDuration = 2;
    static constexpr float HideDelay = 1;

    /// Neighbouring gears turn against each other.
    TutorialLoadingView(Engine::Handle<Engine::Image> loadingBar, std::vector<Engine::Handle<Engine::Transform>> gears);

    // Of the three models passed in, the scene and the tutorial data have fields to be kept in,
    // while the loading data has none.
    void Initialize(SceneData& sceneData, LoadingData& loadingData, TutorialData& tutorialData);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { ClearTweens(); }
    void OnSceneChangeInitiated(SceneType previous, SceneType next);
    void OnLoadingStateChange(LoadingState state);
    void ClearTweens();

    Engine::Handle<Engine::Image> _loadingBar;
    std::vector<Engine::Handle<Engine::Transform>> _gears;
    // Null from construction, so code that may run before `Initialize` has to allow for that.
    SceneData* _sceneData = nullptr;
    TutorialData* _tutorialData = nullptr;
    std::vector<Engine::OwnedTween> _gearsTweens;
    Engine::OwnedTween _hideTween;
};

}  // namespace Skerrow::Game::Views::Tutorial

#pragma once

#include "base/Owner.h"
#include "game/model/Forward.h"
#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Controllers {

/// Carries out scene switches under the loading screen, one at a time. Of several that pile up, only the last is made.
class SceneController : private Base::Owner {
public:
    SceneController(SceneData& sceneData, LoadingData& loadingData);

private:
    void OnSceneChange();
    void ReplaceScene();
    void LoadNewScene();
    void OnSceneLoaded(SceneType scene);

    SceneData& _sceneData;
    LoadingData& _loadingData;
    /// What is really there, which lags behind what `SceneData` calls current.
    SceneType _loadedScene = SceneType::None;
    bool _isSwitching = false;
    /// A switch has been asked for that the load under way does not answer.
    bool _isLoadOutdated = false;
    Base::Subscription _operationEnd;
};

}  // namespace Skerrow::Game::Controllers

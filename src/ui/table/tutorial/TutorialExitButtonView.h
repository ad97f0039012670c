#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views::Tutorial {

/// Lets the button on its object leave a card game that is being replayed from the settings.
class TutorialExitButtonView : public Engine::Component {
public:
    void Initialize(TutorialData& tutorialData, SceneData& sceneData, LoadingData& loadingData);

private:
    void RefreshState();

    TutorialData* _tutorialData = nullptr;
    LoadingData* _loadingData = nullptr;
};

}  // namespace Skerrow::Game::Views::Tutorial

#pragma once

#include "game/model/Forward.h"
#include "game/model/signals/TutorialSignals.h"
#include "game/protocol/Forward.h"

namespace Skerrow::Game::Controllers {

/// Keeps the scene "Tutorial" loaded for as long as the tutorial runs, and opens its card game.
class TutorialController {
public:
    /// Begins the tutorial of a new player at once.
    TutorialController(TutorialData& tutorialData, SceneData& sceneData, TransportClientBase& transportClient,
                       OpponentData& opponentData);

    void OnTutorialStateChange(const TutorialStateChangeSignal& signal);

private:
    void BeginTutorial();

    TutorialData& _tutorialData;
    SceneData& _sceneData;
    TransportClientBase& _transportClient;
    OpponentData& _opponentData;
};

}  // namespace Skerrow::Game::Controllers

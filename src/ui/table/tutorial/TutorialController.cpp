/*
 * Ties the Tutorial scene to the tutorial state: it is loaded when the state leaves Inactive and
 * unloaded when the state returns there. The constructor handles a state that is already active,
 * the signal handler any later change, and both start through BeginTutorial. That step also
 * decides whether the card table has to be opened.
 */
#include "ui/table/tutorial/TutorialController.h"

#include "base/Format.h"
#include "engine/scene/World.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/user/UserData.h"
#include "game/protocol/transport/TransportClientBase.h"

namespace Skerrow::Game::Controllers {

TutorialController::TutorialController(TutorialData& tutorialData, SceneData& sceneData,
                                       TransportClientBase& transportClient, OpponentData& opponentData)
    : _tutorialData(tutorialData),
      _sceneData(sceneData),
      _transportClient(transportClient),
      _opponentData(opponentData) {
    if (_tutorialData.State() != TutorialState::Inactive) BeginTutorial();
}

// A change between two active states matches neither branch, so the scene is not loaded a second
// time.
void TutorialController::OnTutorialStateChange(const TutorialStateChangeSignal& signal) {
    const bool wasActive = signal.OldState != TutorialState::Inactive;
    const bool isActive = signal.NewState != TutorialState::Inactive;
    if (wasActive && !isActive) {
        Engine::World::Current().UnloadScene(Base::ToString(SceneType::Tutorial));
    } else if (isActive && !wasActive) {
        _transportClient.Disconnect();
        BeginTutorial();
    }
}

void TutorialController::BeginTutorial() {
    _opponentData.SetName("MERRIN");
    // Scenes load in the order of asking, and the table's script needs the overlay.
    Engine::World::Current().LoadScene(Base::ToString(SceneType::Tutorial));

    // Other active states, such as FirstTimeMainMenuOnly, stay on the current scene.
    const TutorialState state = _tutorialData.State();
    if (state == TutorialState::FirstTime || state == TutorialState::Gameplay) _sceneData.SwitchScene(SceneType::Game);
}

}  // namespace Skerrow::Game::Controllers

/*
 * Shows the exit button only during a replayed card game with no loading in progress, and sends a
 * click to the main menu.
 */
#include "ui/table/tutorial/TutorialExitButtonView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"

namespace Skerrow::Game::Views::Tutorial {

void TutorialExitButtonView::Initialize(TutorialData& tutorialData, SceneData& sceneData, LoadingData& loadingData) {
    _tutorialData = &tutorialData;
    _loadingData = &loadingData;

    // The main screen ends the tutorial once it is there.
    Follow(Object().GetComponent<Engine::Button>().OnClick,
           [&sceneData] { sceneData.SwitchScene(SceneType::MainMenu); });
    // The tutorial state is read afresh at each loading change; a change of that state alone does
    // not refresh the button.
    Follow(loadingData.OnLoadingStateChange, [this] { RefreshState(); });
    RefreshState();
}

void TutorialExitButtonView::RefreshState() {
    const bool isReplay = _tutorialData->State() == TutorialState::Gameplay;
    Object().SetActive(isReplay && _loadingData->State() == LoadingState::NotLoading);
}

}  // namespace Skerrow::Game::Views::Tutorial

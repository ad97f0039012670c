/*
 * Covers the first-time player's way from the card table to the main menu with a progress bar and
 * turning gears. A scene change of that kind activates the object, which resets the bar and starts
 * the gears; each update then copies the progress of the running scene operation. Once unloading
 * begins, a delayed call hides the view again.
 */
#include "ui/table/tutorial/TutorialLoadingView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneOperation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"

namespace Skerrow::Game::Views::Tutorial {

namespace Tweens = Engine::Tweens;

TutorialLoadingView::TutorialLoadingView(Engine::Handle<Engine::Image> loadingBar,
                                         std::vector<Engine::Handle<Engine::Transform>> gears)
    : _loadingBar(loadingBar), _gears(std::move(gears)) {}

void TutorialLoadingView::Initialize(SceneData& sceneData, LoadingData& loadingData, TutorialData& tutorialData) {
    _sceneData = &sceneData;
    _tutorialData = &tutorialData;
    // Both subscriptions have to work while the object is hidden, since the scene change is what
    // shows it.
    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) { OnLoadingStateChange(state); });
    Follow(sceneData.OnSceneChangeInitiated,
           [this](SceneType previous, SceneType next) { OnSceneChangeInitiated(previous, next); });
    Object().SetActive(false);
}

void TutorialLoadingView::OnEnable() {
    _loadingBar->SetFillAmount(0);
    // The sign flips after each gear, so neighbours in the list turn in opposite directions: -360,
    // 360, -360.
    float degrees = -360;
    for (const Engine::Handle<Engine::Transform>& gear : _gears) {
        gear->SetLocalRotation({});
        _gearsTweens.emplace_back(Tweens::Turn(*gear, {0, 0, degrees}, FullRotationDuration)
                                      .SetEase(Engine::Ease::Linear)
                                      .LoopForever()
                                      .Start(*this));
        degrees = -degrees;
    }
}

void TutorialLoadingView::OnUpdate() {
    // There may be no operation yet, in which case the bar keeps its last value.
    if (_sceneData->LastOperation) _loadingBar->SetFillAmount(_sceneData->LastOperation->Progress());
}

void TutorialLoadingView::OnSceneChangeInitiated(SceneType previous, SceneType next) {
    const TutorialState state = _tutorialData->State();
    const bool isFirstTime = state == TutorialState::FirstTime || state == TutorialState::FirstTimeMainMenuOnly;
    if (isFirstTime && previous == SceneType::Game && next == SceneType::MainMenu) Object().SetActive(true);
}

void TutorialLoadingView::OnLoadingStateChange(LoadingState state) {
    // A delay begun while the view is hidden would cut short a showing that follows within it.
    if (state != LoadingState::Unloading || !Object().IsActive()) return;
    // Unscaled, so a slowed or paused game time does not hold the view open.
    _hideTween = Tweens::DelayedCall(HideDelay, [this] { Object().SetActive(false); }).Unscaled().Start(*this);
}

// OnEnable appends to the gear list, so it must be emptied between showings, and a hide still
// pending would close the next one early.
void TutorialLoadingView::ClearTweens() {
    _gearsTweens.clear();
    _hideTween.Kill();
}

}  // namespace Skerrow::Game::Views::Tutorial

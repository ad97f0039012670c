/*
 * Each time the main menu has loaded, reads the model's flags and fires signals for whoever
 * listens: first the prompt, if acceptance is due, then the state of both documents. Changes come
 * back through UpdateShowTosPp(), which writes them into the same shared model.
 */
#include "shell/privacy/TosPpController.h"

#include "engine/di/SignalBus.h"
#include "game/model/app/SceneData.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Controllers {

namespace {

UpdateStatus StatusOf(bool isUpdated) {
    return isUpdated ? UpdateStatus::True : UpdateStatus::False;
}

// None leaves the flag alone, so one signal can change a single document: True for the terms and
// None for the policy sets the first flag and keeps the second.
void Apply(UpdateStatus status, bool& isUpdated) {
    if (status != UpdateStatus::None) isUpdated = status == UpdateStatus::True;
}

}  // namespace

TosPpController::TosPpController(const MyUserData& myUserData, Engine::SignalBus& signalBus, SceneData& sceneData,
                                 TosPpModel& model)
    : _myUserData(myUserData), _signalBus(signalBus), _model(model) {
    Follow(sceneData.OnSceneChangeCompleted, [this](SceneType, SceneType newScene) { SceneChangeCompleted(newScene); });
}

void TosPpController::SceneChangeCompleted(SceneType newScene) {
    if (newScene != SceneType::MainMenu) return;
    if (ShouldAccept()) ShowUpdatedTosPpView();
    _signalBus.Fire(
        TosPpUpdateSignal{.IsShowTos = StatusOf(_model.IsUpdatedTos), .IsShowPp = StatusOf(_model.IsUpdatedPp)});
}

void TosPpController::ShowUpdatedTosPpView() {
    _signalBus.Fire(ShowTosPpUpdateViewSignal{.UserName = _myUserData.Name()});
}

void TosPpController::UpdateShowTosPp(const TosPpUpdateSignal& signal) {
    Apply(signal.IsShowTos, _model.IsUpdatedTos);
    Apply(signal.IsShowPp, _model.IsUpdatedPp);
}

}  // namespace Skerrow::Game::Controllers

/*
 * Sets one animator bool to start the covering or the uncovering clip, and polls the animator at
 * each update to learn when that clip has ended. Show and Hide only store their callback and
 * switch the bool. The callback runs later, from OnUpdate or from a direct call to ShowComplete or
 * HideComplete.
 */
#include "ui/table/loading/LoadingAnimationsManager.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "ui/toolkit/effects/ReactiveStateMachine.h"

namespace Skerrow::Game::Views::Screens {
namespace {

/// On a copy, since a callback may begin the next loading and so replace itself.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

LoadingAnimationsManager::LoadingAnimationsManager(std::string inAnimationName, std::string outAnimationName)
    : _animator(Object().GetComponent<Engine::Animator>()),
      _inAnimationName(std::move(inAnimationName)),
      _outAnimationName(std::move(outAnimationName)) {}

void LoadingAnimationsManager::Show(std::function<void()> callback) {
    _onShowCallback = std::move(callback);
    _animator.SetBool(AnimatorStateParameter, true);
}

void LoadingAnimationsManager::Hide(std::function<void()> callback) {
    _onHideCallback = std::move(callback);
    _animator.SetBool(AnimatorStateParameter, false);
}

void LoadingAnimationsManager::ShowComplete() {
    Call(_onShowCallback);
}

void LoadingAnimationsManager::HideComplete() {
    Call(_onHideCallback);
}

void LoadingAnimationsManager::OnUpdate() {
    if (_animator.NormalizedTime() <= ClipEnd) return;
    // The state's name decides whose callback is due, so a finished clip in some third state calls
    // nothing.
    if (_animator.IsInState(_inAnimationName)) {
        ShowComplete();
    } else if (_animator.IsInState(_outAnimationName)) {
        HideComplete();
    }
}

}  // namespace Skerrow::Game::Views::Screens

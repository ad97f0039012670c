/*
 * Keeps one animation object per theme id and the handles of the tweens now running.
 */
#include "ui/meta/themes/ThemeTweenManager.h"

#include <utility>

namespace Skerrow::Game::Views {

ThemeTweenManager::ThemeTweenManager() {
    _themeAnimations[5] = std::make_unique<SpaceThemeAnimation>();
    _themeAnimations[6] = std::make_unique<EgyptThemeAnimation>();
}

void ThemeTweenManager::PlayTweenAnimations(int themeId, AnimationImages images) {
    const auto found = _themeAnimations.find(themeId);
    if (found == _themeAnimations.end()) return;
    // The old tweens must end before the reset, or they could go on changing images that the new
    // animation sets up.
    StopTweenAnimations();
    TweenAnimationBase& animation = *found->second;
    animation.SetAnimImages(std::move(images));
    animation.ResetAnimImagesProperties();
    _activeTweens = animation.PlayAnimations();
}

void ThemeTweenManager::StopTweenAnimations() {
    // The list is emptied first, so a second stop finds nothing to kill.
    for (const Engine::TweenHandle& tween : std::exchange(_activeTweens, {})) tween.Kill();
}

}  // namespace Skerrow::Game::Views

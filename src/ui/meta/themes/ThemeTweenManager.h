#pragma once

#include <map>
#include <memory>

#include "ui/meta/themes/ThemeAnimations.h"

namespace Skerrow::Game::Views {

/// Plays the animation of one theme at a time.
class ThemeTweenManager {
public:
    ThemeTweenManager();

    /// Does nothing for a theme without one.
    void PlayTweenAnimations(int themeId, AnimationImages images);
    void StopTweenAnimations();

private:
    std::map<int, std::unique_ptr<TweenAnimationBase>> _themeAnimations;
    std::vector<Engine::TweenHandle> _activeTweens;
};

}  // namespace Skerrow::Game::Views

/*
 * Schedules a reset that stops the list's motion before moving its content to zero. The scroll
 * view owns the tween, because the callback holds a reference to it.
 */
#include "ui/toolkit/layout/ScrollUtils.h"

#include "engine/tween/Tweens.h"

namespace Skerrow::Helpers::UI::ScrollUtils {

void StopAndResetScroll(Engine::ScrollView& scrollView) {
    constexpr float Delay = 0.01f;
    static Engine::TweenHandle stopScrollTween;

    const auto reset = [&scrollView] {
        scrollView.StopMovement();
        scrollView.Content().SetAnchoredPosition(Engine::Vector2::Zero);
    };
    stopScrollTween.Kill();
    stopScrollTween = Engine::Tweens::DelayedCall(Delay, reset).Unscaled().Start(scrollView);
}

}  // namespace Skerrow::Helpers::UI::ScrollUtils

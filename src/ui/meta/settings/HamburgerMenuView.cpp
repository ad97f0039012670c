/*
 * Slides the panel between its own width and zero, and dims the screen while it is shown. Show and
 * Hide share one flag, so a repeated call does nothing.
 */
#include "ui/meta/settings/HamburgerMenuView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views {

HamburgerMenuView::HamburgerMenuView(Engine::Button& closeButton)
    : _rectTransform(Engine::RectTransform::Of(Object())) {
    Follow(closeButton.OnClick, [this] { Hide(); });
    // A panel 400 wide waits at x = 400, just past the edge, and Show brings it to 0.
    Helpers::RectTransformUtils::SetAnchorPosX(_rectTransform, _rectTransform.Width());
    Object().SetActive(false);
}

void HamburgerMenuView::Show() {
    if (std::exchange(_shown, true)) return;

    _dimmer->Show(this, Transform().SiblingIndex());
    Object().SetActive(true);
    // Replacing a closing tween also drops its callback, which would otherwise deactivate the
    // panel while it is shown.
    _tween = Engine::Tweens::MoveAnchored(_rectTransform, Engine::Axis::X, 0, ShowDuration)
                 .SetEase(Engine::Easing::OutElastic(1.5f, 1))
                 .Start(*this);
}

void HamburgerMenuView::Hide() {
    if (!std::exchange(_shown, false)) return;

    // The object goes inactive only after the slide, or the panel would vanish at once.
    _tween = Engine::Tweens::MoveAnchored(_rectTransform, Engine::Axis::X, _rectTransform.Width(), HideDuration)
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
    _dimmer->Hide(this);
}

}  // namespace Skerrow::Game::Views

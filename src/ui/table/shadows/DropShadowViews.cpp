/*
 * Stretches and fades flat shadows, and sizes one of them to a hand. A card added or removed
 * starts a short delay, after which HandWidth measures the hand and Refresh turns the result into
 * a resize and a fade.
 */
#include "ui/table/shadows/DropShadowViews.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/table/hand/IPlayerView.h"

namespace Skerrow::Game::Views::Players::Shadows {

namespace Tweens = Engine::Tweens;

namespace {
constexpr float NoWidth = 0.0001f;
constexpr float LeastVisibleWidth = 0.1f;
/// What the outer cards add to the distance between their middles.
constexpr float HandMargin = 0.5f;
}  // namespace

CardDropShadowView::CardDropShadowView(float xScaleMultiplier)
    : XScaleMultiplier(xScaleMultiplier), _renderer(Object().GetInChildren<Engine::SurfaceRenderer>()) {
    Transform().SetLocalScale(Transform().LocalScale() * Engine::Vector3{0, 1, 1});
    Engine::SetOpacity(_renderer, 0);
}

void CardDropShadowView::Refresh(float multiplier) {
    Engine::Sequence change;
    // A width of 0.05 fades the shadow out and still resizes it, while 0 leaves the old width and
    // just fades.
    change.Append(Fade(multiplier > LeastVisibleWidth));
    if (multiplier > NoWidth) {
        Engine::Vector3 scale = Transform().LocalScale();
        // Set outright and not multiplied, since X begins at 0.
        scale.X = XScaleMultiplier * multiplier;
        change.Join(Tweens::Scale(Transform(), scale, ResizeDuration));
    }
    _resizeTween = change.Start(*this);
}

Engine::Tween CardDropShadowView::Fade(bool fadeIn) const {
    return Tweens::Fade(_renderer, fadeIn ? 1 : 0, FadeDuration);
}

void PlayerDropShadowView::OnCreate() {
    _playerView = &Object().GetInParents<IPlayerView>();
    Follow(_playerView->Cards().OnCardAdd, [this] { RefreshSize(); });
    Follow(_playerView->Cards().OnCardRemove, [this] { RefreshSize(); });
}

void PlayerDropShadowView::RefreshSize() {
    // The hand is measured inside the call, so the width is that of the hand after the delay.
    // Unscaled keeps the delay independent of the time scale.
    _call = Tweens::DelayedCall(CallDelay, [this] { Refresh(HandWidth()); }).Unscaled().Start(*this);
}

float PlayerDropShadowView::HandWidth() const {
    const int count = _playerView->RadialElementCount();
    if (count <= 0) return 0;
    const RadialPlacer& placer = _playerView->RadialPlacer();
    const Engine::Vector3 first = placer.GetSlotPosAndAngle(0, count).Position;
    const Engine::Vector3 last = placer.GetSlotPosAndAngle(count - 1, count).Position;
    // A single card has no distance between its ends, and the margin gives it a width of 0.5.
    return Engine::Distance(first, last) + HandMargin;
}

}  // namespace Skerrow::Game::Views::Players::Shadows

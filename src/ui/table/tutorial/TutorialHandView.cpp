/*
 * Animates a pointing hand over the canvas from positions in the world. Each gesture starts with
 * Begin, which stops the previous one, then converts its points to canvas units, picks a tilt and
 * starts a looping tween. One tween is held at a time, so a new gesture replaces the old.
 */
#include "ui/table/tutorial/TutorialHandView.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Tutorial {

using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

namespace {
constexpr Vector2 PinchStroke{-10, 10};
constexpr float PinchDuration = 0.5f;
constexpr float SlideDurationPerPoint = 0.5f;
constexpr float SlideFadeDuration = 0.1f;
constexpr float PauseAfterSlide = 1;

// The hand reaches in from below, but from the side where it would hang off the bottom of the screen.
constexpr float UsualTilt = 25;
constexpr float LowTilt = 80;
}  // namespace

TutorialHandView::TutorialHandView(Engine::Handle<Engine::Image> graphic)
    : _graphic(graphic), _rectTransform(Engine::RectTransform::Of(Object())) {}

void TutorialHandView::ShowPinch(Vector3 position, Vector2 offset) {
    Begin(1);
    _rectTransform.SetAnchoredPosition(CanvasPoint(position) + offset);
    TiltFor(_rectTransform.AnchoredPosition().Y);
    // The stroke is relative, so the hand has to be in place before this starts. Yoyo carries it
    // 10 units left and up, then back.
    _tween = Tweens::MoveAnchored(_rectTransform, PinchStroke, PinchDuration)
                 .Relative()
                 .LoopForever(Engine::LoopType::Yoyo)
                 .Start(*this);
}

void TutorialHandView::ShowSlide(Engine::LoopType loopType, const std::vector<Vector3>& points) {
    if (points.empty()) return;
    Begin(0);
    // Set after Begin, which clears the flag.
    _sliding = true;
    std::vector<Vector3> path;
    for (const Vector3 point : points) path.push_back(Engine::WithZ(CanvasPoint(point)));
    _rectTransform.SetAnchoredPosition(path.front().Xy());
    // One tilt serves the whole stroke, chosen by its highest point: the hand turns sideways only
    // if even that point is low.
    TiltFor(std::ranges::max(path, {}, &Vector3::Y).Y);

    // Two points take 1 second, three take 1.5.
    const float duration = SlideDurationPerPoint * points.size();
    _tween = Engine::Sequence()
                 .Append(Tweens::Fade(*_graphic, 1, SlideFadeDuration))
                 .Append(Tweens::PathLocal(Transform(), path, Tweens::PathShape::Linear, duration)
                             .SetEase(Engine::Ease::InOutSine))
                 .Append(Tweens::Fade(*_graphic, 0, SlideFadeDuration))
                 .AppendInterval(PauseAfterSlide)
                 .LoopForever(loopType)
                 .Start(*this);
}

void TutorialHandView::ShowTeleport(float gapDuration, const std::vector<Vector3>& positions) {
    if (positions.empty()) return;
    Begin(0);
    TiltFor(CanvasPoint(positions.front()).Y);
    Engine::Sequence tour;
    for (const Vector3 position : positions) {
        // The point is computed while the tour is built, so later camera movement does not shift
        // it. Each stop fades in from 0 again, which hides the jump.
        tour.AppendCallback([this, point = CanvasPoint(position)] { _rectTransform.SetAnchoredPosition(point); })
            .Append(Tweens::Number(0, 1, FadeInDuration, [this](float alpha) { _graphic->SetAlpha(alpha); }))
            .AppendInterval(gapDuration);
    }
    _tween = std::move(tour).LoopForever().Start(*this);
}

void TutorialHandView::ShowCards(const CardViewList& cards) {
    if (cards.empty()) return;
    const Vector3 first = cards.front()->Transform().Position();
    if (cards.size() == 1) return ShowPinch(first);

    const Vector3 last = cards.back()->Transform().Position();
    // The direction is normalized, so the stroke overruns both ends by the same length however far
    // apart the cards lie.
    const Vector3 overrun = (last - first).Normalized() * CardViewConstants::CardSizeMultiplier;
    ShowSlide(Engine::LoopType::Restart, {first - overrun, last + overrun});
}

void TutorialHandView::Hide() {
    _tween.Kill();
    Object().SetActive(false);
}

// Gestures that fade themselves in pass 0; the pinch has no fade and needs 1.
void TutorialHandView::Begin(float alpha) {
    _sliding = false;
    _tween.Kill();
    _graphic->SetColor(Engine::Color::White.WithAlpha(alpha));
    Object().SetActive(true);
}

void TutorialHandView::TiltFor(float canvasY) {
    // Canvas heights count from the middle, so half the parent's height makes this the distance to
    // the bottom edge. With a parent 1000 high and a hand 200 high, the limit is 160: a point at
    // -400 leaves 100 and is low, one at -300 leaves 200 and is not.
    const float roomBelow = canvasY + _rectTransform.ParentRect()->Height() / 2;
    const bool isLow = roomBelow < _rectTransform.Height() * 0.8f;
    // From the side it is mirrored too, to keep its thumb up.
    Transform().SetLocalEulerAngles({0, 0, isLow ? LowTilt : UsualTilt}).SetLocalScale({isLow ? -1.0f : 1.0f, 1, 1});
}

Vector2 TutorialHandView::CanvasPoint(Vector3 position) const {
    // The viewport runs from 0 to 1, the canvas from its middle: on a parent 1920 wide, a viewport
    // x of 1 becomes 0.5 * 1920 = 960.
    const Vector2 fromMiddle = Engine::Camera::Main().WorldToViewport(position).Xy() - Vector2{0.5f, 0.5f};
    return fromMiddle * _rectTransform.ParentRect()->Size();
}

}  // namespace Skerrow::Game::Views::Tutorial

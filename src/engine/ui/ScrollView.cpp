/*
 * Scrolls by writing the content's anchored y, from drags, wheel turns and a late update. During a
 * drag the update only measures the content's speed; afterwards that speed carries the content on
 * while friction slows it and a spring draws it back from beyond an end.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/host/FrameClock.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

// Lengths are in canvas units, and rates say how fast something dies away, per second.
constexpr float WheelStep = 120;
constexpr float RestingSpeed = 10;
constexpr float FlyingSpeed = 300;
constexpr float FrictionRate = 2.5f;
constexpr float BrakingRate = 30;
constexpr float SpringRate = 12;
constexpr float ForgettingRate = 25;
/// The part of a drag beyond the end that the content follows.
constexpr float Give = 0.35f;

}  // namespace

ScrollView::ScrollView() {
    Object().AddComponent<RectClip>();
    // The gaps between rows can be dragged too.
    if (!Object().FindComponent<Graphic>()) Object().AddComponent<Image>().SetColor(Color::Clear);
    _content = Ui::AddRect(*this, "Content", Place::Top(0));
}

void ScrollView::BeginDrag(const Ray& pointer) {
    const std::optional<Vector2> point = RectTransform().Intersect(pointer);
    if (!point) return;
    _dragging = true;
    _lastOffset = Offset();
    // Undoes the damping of `Drag`, so content caught while springing back does not jump: 35
    // beyond the end stands for 100 dragged.
    _grip = Offset() + Excess(Offset()) * (1 / Give - 1) - point->Y;
}

void ScrollView::Drag(const Ray& pointer) {
    const std::optional<Vector2> point = RectTransform().Intersect(pointer);
    if (!_dragging || !point) return;
    const float offset = _grip + point->Y;
    SetOffset(offset - Excess(offset) * (1 - Give));
}

void ScrollView::Turn(float notches) {
    StopMovement();
    const float offset = Offset() - notches * WheelStep;
    // The wheel stops at the ends without any give.
    SetOffset(offset - Excess(offset));
}

bool ScrollView::IsFlying() const {
    return std::abs(_velocity) > FlyingSpeed;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time().UnscaledDelta();
    if (seconds <= 0) return;
    if (_dragging) {
        // The old speed's weight fades with time, not frames, so holding still before letting go
        // removes the fling.
        _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, std::exp(-ForgettingRate * seconds));
        _lastOffset = Offset();
        return;
    }

    const float excess = Excess(Offset());
    _velocity *= std::exp(-(excess != 0 ? BrakingRate : FrictionRate) * seconds);
    if (std::abs(_velocity) < RestingSpeed) StopMovement();
    // Exponential decay never quite arrives, so the last half unit is dropped.
    const float remaining = std::abs(excess) < 0.5f ? 0 : excess * std::exp(-SpringRate * seconds);
    SetOffset(Offset() - excess + remaining + _velocity * seconds);
}

void ScrollView::SetOffset(float offset) {
    _content->SetAnchoredPosition({_content->AnchoredPosition().X, offset});
}

float ScrollView::Excess(float offset) const {
    // Content of 900 in a view of 600 allows 0 to 300, so 350 gives 50. Shorter content allows
    // only 0.
    return offset - std::clamp(offset, 0.0f, std::max(_content->Height() - RectTransform().Height(), 0.0f));
}

}  // namespace Engine

/*
 * Moves one content transform so that the current page lies at the origin. A press stores its
 * starting point, holding drags the content, and release picks a page and glides to it through
 * `SetCurrentIndex`. A set `_dragStartPos` is what marks a drag under way.
 */
#include "ui/toolkit/layout/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/utilities/UIUtils.h"

namespace Skerrow::Helpers::Transforms {
namespace {

constexpr float SnapDuration = 0.5f;

Engine::Vector2 PointerInViewport() {
    return Engine::Camera::Main().ScreenToViewport(Engine::Input::PointerPosition());
}

}  // namespace

ScrollSnap::ScrollSnap(Layout layout) : _layout(std::move(layout)) {}

void ScrollSnap::SetCurrentIndex(int index) {
    const int oldIndex = std::exchange(_currentIndex, index);
    _scrollTween = Engine::Tweens::MoveLocal(*_layout.Content, ScrollAxis(), Scroll(index), SnapDuration).Start(*this);
    // A negative old index means that no page was showing, so the glide is finished at once.
    if (oldIndex < 0) _scrollTween.Complete();
    if (index != oldIndex) RefreshElements();
}

float ScrollSnap::Scroll(int index) const {
    // With pages 3 apart, page 2 rests at -6 in a row and at +6 in a column.
    return Onwards() * _layout.InterDistance * index;
}

void ScrollSnap::SetInputLock(bool locked) {
    _inputLocked = locked;
    // The release of a drag that is under way would go unseen.
    if (locked) _dragStartPos.reset();
    // Brings content that was left between pages back to rest.
    SetCurrentIndex(_currentIndex);
}

void ScrollSnap::Add(IScrollSnapElement& element) {
    Engine::Transform& transform = element.ElementTransform();
    transform.SetParent(*_layout.Content);
    // The opposite of the content's resting place, so that the two cancel out. The count is read
    // before the page is added and so equals its index.
    transform.SetLocalPosition(OnAxis(-Scroll(TotalElementCount()))).SetLocalRotation(Engine::Quaternion::Identity);
    _contentElements.push_back(&element);
    RefreshElements();
}

void ScrollSnap::OnUpdate() {
    if (_inputLocked) return;

    if (!_dragStartPos) {
        if (Engine::Input::PointerDown() && !UIUtils::IsTouchOverUiElement()) _dragStartPos = PointerInViewport();
    } else if (Engine::Input::PointerHeld()) {
        Drag(PointerInViewport() - *_dragStartPos);
    } else {
        EndDrag();
    }
}

Engine::Vector3 ScrollSnap::OnAxis(float coordinate) const {
    return (_layout.IsVertical ? Engine::Vector3::Up : Engine::Vector3::Right) * coordinate;
}

void ScrollSnap::RefreshElements() {
    for (int index = 0; index < TotalElementCount(); ++index) {
        _contentElements[index]->SetActive(index == _currentIndex);
        _contentElements[index]->SetInProximity(std::abs(index - _currentIndex) < 2);
    }
}

void ScrollSnap::Drag(Engine::Vector2 movement) {
    // Comes before the tolerance test, so that even a still finger halts a glide.
    _scrollTween.Kill();
    if (movement.Length() < ToleranceDistance) return;

    const float along = movement[ScrollAxis()];
    const float across = _layout.IsVertical ? movement.X : movement.Y;
    // A swipe mostly across the axis gives up the drag; the next one needs a new press.
    if (std::abs(along) < std::abs(across)) {
        _dragStartPos.reset();
        SetCurrentIndex(_currentIndex);
        return;
    }

    const bool onwards = along * Onwards() > 0;
    // At either end the content follows at a third of the usual rate, 2 instead of 6.
    const bool offBounds = _currentIndex == (onwards ? TotalElementCount() - 1 : 0);
    const float multiplier = offBounds ? OffBoundSwipeMultiplier() : _layout.SwipeMultiplier;
    // Reckoned from the resting place and the whole movement since the press, so frames do not add
    // up.
    _layout.Content->SetLocalPosition(OnAxis(Scroll(_currentIndex) + along * multiplier));
}

void ScrollSnap::EndDrag() {
    _dragStartPos.reset();
    // Positive means towards later pages. In a row with pages 3 apart, page 1 rests at -3; content
    // at -3.4 gives 0.4, which passes 0.25 and turns to page 2.
    const float pulled = (_layout.Content->LocalPosition()[ScrollAxis()] - Scroll(_currentIndex)) * Onwards();
    int index = _currentIndex;
    if (std::abs(pulled) > SwipeDistanceThreshold) index += pulled > 0 ? 1 : -1;
    // The inner `max` keeps the upper bound from falling below the lower one when there are no
    // pages.
    SetCurrentIndex(std::clamp(index, 0, std::max(TotalElementCount() - 1, 0)));
}

}  // namespace Skerrow::Helpers::Transforms

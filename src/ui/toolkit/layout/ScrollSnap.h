#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Transforms {

/// A page of a `ScrollSnap`.
class IScrollSnapElement {
public:
    virtual ~IScrollSnapElement() = default;

    virtual Engine::Transform& ElementTransform() const = 0;
    /// Whether it is the current page.
    virtual void SetActive(bool active) = 0;
    /// Whether it is the current page or next to it.
    virtual void SetInProximity(bool inProximity) = 0;
};

/// A row or column of pages in the world that is swiped, and comes to rest on one page at a time.
class ScrollSnap : public Engine::Component {
public:
    /// How far the content must have been pulled, in its own units, to turn the page.
    static constexpr float SwipeDistanceThreshold = 0.25f;
    /// A finger within this share of the view has not moved.
    static constexpr float ToleranceDistance = 0.01f;

    struct Layout {
        /// What moves; the pages are put under it, from left to right or downwards.
        Engine::Handle<Engine::Transform> Content;
        float InterDistance = 0;
        bool IsVertical = false;
        /// How far the content moves for a swipe across the whole view.
        float SwipeMultiplier = 6;
    };

    explicit ScrollSnap(Layout layout);

    int CurrentIndex() const { return _currentIndex; }
    /// Glides there, or jumps if the index was negative.
    void SetCurrentIndex(int index);

    int TotalElementCount() const { return static_cast<int>(_contentElements.size()); }
    float OffBoundSwipeMultiplier() const { return _layout.SwipeMultiplier / 3; }

    /// Where the content rests, along its axis, for that page.
    float Scroll(int index) const;

    void SetInputLock(bool locked);

    /// The element must last as long as this component is used.
    void Add(IScrollSnapElement& element);

private:
    void OnUpdate() override;

    Engine::Axis ScrollAxis() const { return _layout.IsVertical ? Engine::Axis::Y : Engine::Axis::X; }
    /// The sign of the content's movement towards later pages.
    float Onwards() const { return _layout.IsVertical ? 1 : -1; }
    Engine::Vector3 OnAxis(float coordinate) const;

    void RefreshElements();
    void Drag(Engine::Vector2 movement);
    void EndDrag();

    Layout _layout;
    bool _inputLocked = false;
    /// In the viewport; none while there is no drag.
    std::optional<Engine::Vector2> _dragStartPos;
    Engine::OwnedTween _scrollTween;
    int _currentIndex = 0;
    std::vector<IScrollSnapElement*> _contentElements;
};

}  // namespace Skerrow::Helpers::Transforms

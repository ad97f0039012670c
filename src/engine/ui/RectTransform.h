#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Event.h"
#include "engine/maths/Geometry.h"
#include "engine/maths/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace Engine {

class Widget;

/// An object's rectangle, anchored in that of its parent. The object's position is the rectangle's pivot, so moving
/// the transform and setting the anchored position are two ways to do the same.
class RectTransform final : public Component {
public:
    /// Without size, where the object is, until it is placed.
    RectTransform();

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(GameObject& object);

    RectTransform& Place(const Placement& placement);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    // These keep the anchored position and the size delta, so the rectangle moves.
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    RectTransform& SetAnchors(Vector2 both) { return SetAnchors(both, both); }
    RectTransform& SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the span of its anchors; its size when they coincide.
    Vector2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vector2 sizeDelta);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsetMin(Vector2 offset) { return SetOffsets(offset, OffsetMax()); }
    RectTransform& SetOffsetMax(Vector2 offset) { return SetOffsets(OffsetMin(), offset); }

    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width; }
    float Height() const { return _rect.Height; }
    RectTransform& SetSize(Vector2 size);
    RectTransform& SetWidth(float width) { return SetSize({width, Height()}); }
    RectTransform& SetHeight(float height) { return SetSize({Width(), height}); }

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return _rect; }
    Vector3 WorldPoint(Anchor point = Anchor::Center) const;
    /// Where a ray meets the rectangle's plane, in the object's own space; none if it misses or a scale is zero.
    std::optional<Vector2> Intersect(const Ray& ray) const;

    /// Null if the parent object has no rectangle.
    RectTransform* ParentRect() const;

    /// Whether what its own widgets show, a plain cover such as a dimmer, is stretched from its rectangle over the
    /// whole window where the game keeps to a part of it. Its children keep to the game's area.
    bool CoversWindow() const { return _coversWindow; }
    RectTransform& SetCoversWindow(bool covers) {
        _coversWindow = covers;
        return *this;
    }
    /// Whether its own widgets, such as a glow larger than the game, draw beyond the game's area as they are.
    bool ReachesBeyond() const { return _reachesBeyond; }
    RectTransform& SetReachesBeyond(bool reaches) {
        _reachesBeyond = reaches;
        return *this;
    }

    /// Lays out this object, all below it and the groups that place it, at once and even while they are inactive.
    void RebuildLayout();

    Base::Event<> OnSizeChange;

private:
    friend class LayoutGroup;
    friend class Surface;
    friend class Widget;

    /// What a layout needs to know about one axis.
    struct LayoutState {
        /// As last asked for by anyone but a layout.
        float WishedSize = 0;
        bool WishesToStretch = false;
        /// The start and the size that a layout last gave.
        std::optional<Vector2> Slot;
    };

    void OnEnable() override { ForgetSlots(); }
    void OnParentChanged(Keeping kept) override;

    RectTransform& SetOffsets(Vector2 min, Vector2 max);
    LayoutState& Layout(Axis axis) { return axis == Axis::X ? _horizontal : _vertical; }
    /// `start` counts from the parent's left or top edge.
    void TakeSlot(Axis axis, float start, float size);
    void ForgetSlots();
    Rect AnchorSpan() const;
    void Refresh(Vector2 anchoredPosition);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta;
    Vector2 _anchoredPosition;
    /// The point of the parent that the anchored position counts from.
    Vector2 _origin;
    Rect _rect;
    LayoutState _horizontal;
    LayoutState _vertical;
    std::vector<Widget*> _widgets;
    bool _hasSurface = false;
    bool _coversWindow = false;
    bool _reachesBeyond = false;
};

}  // namespace Engine

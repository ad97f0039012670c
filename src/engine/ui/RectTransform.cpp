/*
 * Resolves a rectangle from its anchors, pivot and size delta against the parent's rectangle, and
 * keeps the object's transform at the pivot. Changes to these inputs end in `Refresh`, which
 * updates the origin and the rectangle and carries a change down to child rectangles. The anchored
 * position is read back from the transform, so moves made there count too. Each axis also
 * remembers the size last wished for and the slot last given by a layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

RectTransform::RectTransform() {
    // The default anchors coincide, so the span's corner is the origin and the object stays where
    // it is.
    Refresh(Transform().LocalPosition().Xy() - AnchorSpan().Min());
}

RectTransform& RectTransform::Of(GameObject& object) {
    auto* existing = object.FindComponent<RectTransform>();
    return existing ? *existing : object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Place(const Placement& placement) {
    _anchorMin = placement.AnchorMin;
    _anchorMax = placement.AnchorMax;
    _pivot = placement.Pivot;
    _sizeDelta = placement.SizeDelta;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const bool stretches = _anchorMin[axis] != _anchorMax[axis];
        // Replacing the whole state also clears the slot, so the next `TakeSlot` is not skipped as
        // unchanged.
        Layout(axis) = {.WishedSize = stretches ? 0 : _sizeDelta[axis], .WishesToStretch = stretches};
    }
    LayoutGroup::Invalidate();
    Refresh(placement.Position);
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Refresh(position);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    Refresh(position);
    return *this;
}

Vector2 RectTransform::AnchoredPosition() const {
    // Unless the transform was moved, give back exactly what was set, free of rounding.
    const Vector2 local = Transform().LocalPosition().Xy();
    // The sum is the one that `SetAnchoredPosition` stores, so an exact comparison is enough.
    return local == _origin + _anchoredPosition ? _anchoredPosition : local - _origin;
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    const Vector3 local = WithZ(_origin + position, Transform().LocalPosition().Z);
    if (local != Transform().LocalPosition()) Transform().SetLocalPosition(local);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    for (const Axis axis : {Axis::X, Axis::Y}) {
        // An axis whose delta stays the same keeps its wish and its slot. On a changed one, a span
        // of 300 and a delta of -40 make a wish of 260.
        if (sizeDelta[axis] == _sizeDelta[axis]) continue;
        Layout(axis).WishedSize = AnchorSpan().Size()[axis] + sizeDelta[axis];
        Layout(axis).Slot.reset();
    }
    _sizeDelta = sizeDelta;
    Refresh(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetSize(Vector2 size) {
    Vector2 sizeDelta = size - AnchorSpan().Size();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        // Computing the delta anew could round differently, and `SetSizeDelta` would take that for
        // a new wish on an axis nobody changed.
        if (size[axis] == Size()[axis]) sizeDelta[axis] = _sizeDelta[axis];
    }
    return SetSizeDelta(sizeDelta);
}

RectTransform& RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // With a centred pivot, offsets of 10 and -10 give position 0 and size delta -20.
    return SetAnchoredPosition(min + (max - min) * _pivot).SetSizeDelta(max - min);
}

Vector3 RectTransform::WorldPoint(Anchor point) const {
    return Transform().ToWorld(WithZ(_rect.Min() + _rect.Size() * Fractions(point)));
}

std::optional<Vector2> RectTransform::Intersect(const Ray& ray) const {
    // Only x and y are asked to be sound, since flat things are often scaled with a z of 0.
    const Matrix& toWorld = Transform().LocalToWorld();
    const Vector3 right = toWorld.Column(0);
    const Vector3 up = toWorld.Column(1);
    const Vector3 normal = Cross(right, up).Normalized();
    // The world area of the object's unit square, by which the result is divided, so it must be
    // above zero.
    const float area = Dot(Cross(right, up), normal);
    if (area <= 0) return std::nullopt;

    const std::optional<float> distance = Plane{normal, toWorld.Column(3)}.Raycast(ray);
    if (!distance) return std::nullopt;
    const Vector3 point = ray.PointAt(*distance) - toWorld.Column(3);
    // The point is x * right + y * up, and crossing it with one axis removes that axis's share.
    // This holds for skewed axes too. With right (2, 0, 0) and up (0, 3, 0) the area is 6, and the
    // point (4, 3, 0) gives (2, 1).
    return Vector2{Dot(Cross(point, up), normal), Dot(Cross(right, point), normal)} / area;
}

RectTransform* RectTransform::ParentRect() const {
    const auto* parent = Transform().Parent();
    return parent ? parent->Object().FindComponent<RectTransform>() : nullptr;
}

void RectTransform::RebuildLayout() {
    LayoutGroup::Rebuild(Object());
}

void RectTransform::OnParentChanged(Keeping kept) {
    // The slots came from the former parent; an equal one from the new parent must still be
    // applied.
    ForgetSlots();
    if (kept == Keeping::Local) return Refresh(AnchoredPosition());

    const Rect span = AnchorSpan();
    // Here the transform's position stands, and the anchored position is worked out from the new
    // parent's origin.
    Refresh(Transform().LocalPosition().Xy() - span.Min() - span.Size() * _pivot);
}

void RectTransform::TakeSlot(Axis axis, float start, float size) {
    std::optional<Vector2>& slot = Layout(axis).Slot;
    // Leaves a repeated slot alone, so a move made since the last layout survives.
    if (slot == Vector2{start, size}) return;
    slot = Vector2{start, size};

    Vector2 position = AnchoredPosition();
    // Layouts count down from the top while y points up: start 10, size 40 and pivot 0.5 give -30.
    position[axis] = axis == Axis::X ? start + size * _pivot.X : -start - size * (1 - _pivot.Y);
    _anchorMin[axis] = _anchorMax[axis] = Fractions(Anchor::TopLeft)[axis];
    _sizeDelta[axis] = size;
    Refresh(position);
}

void RectTransform::ForgetSlots() {
    _horizontal.Slot.reset();
    _vertical.Slot.reset();
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? parent->_rect : Rect{};
    const Vector2 min = area.Min() + area.Size() * _anchorMin;
    const Vector2 size = area.Size() * (_anchorMax - _anchorMin);
    return {min.X, min.Y, size.X, size.Y};
}

void RectTransform::Refresh(Vector2 anchoredPosition) {
    const Rect span = AnchorSpan();
    // Must be set before the anchored position is applied, which is added to it.
    _origin = span.Min() + span.Size() * _pivot;
    SetAnchoredPosition(anchoredPosition);

    const Rect before = _rect;
    const Vector2 size = span.Size() + _sizeDelta;
    // The pivot is the origin of this space: width 100 and pivot 0.25 reach from -25 to 75.
    _rect = {-size.X * _pivot.X, -size.Y * _pivot.Y, size.X, size.Y};
    // Children depend on this rectangle alone, so the walk down ends where it stays the same.
    if (_rect == before) return;

    // By index, since a handler of a child's size may add children.
    for (std::size_t index = 0; index < Transform().Children().size(); ++index) {
        auto* child = Transform().Children()[index]->Object().FindComponent<RectTransform>();
        if (child) child->Refresh(child->AnchoredPosition());
    }
    // A new pivot shifts the rectangle without resizing it, which concerns the children but
    // neither layouts nor size handlers.
    if (size == before.Size()) return;
    LayoutGroup::Invalidate();
    OnSizeChange.Raise();
}

}  // namespace Engine

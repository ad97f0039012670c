/*
 * Computes the anchors, pivot, position and size delta that describe a rectangle relative to its
 * parent, as plain arithmetic without shared state. Named points are first turned into fractions.
 * The edge strips start as a full cover and overwrite one axis, so the other axis keeps its
 * stretch and insets.
 */
#include "engine/ui/Placement.h"

namespace Engine {
namespace {

/// Fills the parent along one axis, and hugs `edge` with the given thickness on the other.
Placement Strip(Anchor edge, Axis axis, float thickness, float offset, Insets insets) {
    Placement strip = Place::Fill(insets);
    // Equal anchors stop the stretching on this axis, and a pivot on the same edge makes the
    // thickness grow inwards from it.
    strip.AnchorMin[axis] = strip.AnchorMax[axis] = strip.Pivot[axis] = Fractions(edge)[axis];
    strip.Position[axis] = offset;
    strip.SizeDelta[axis] = thickness;
    return strip;
}

}  // namespace

Vector2 Fractions(Anchor anchor) {
    // Relies on the order of `Anchor`, three to a row from the bottom: `Right` is 5, so column 2
    // and row 1 give (1, 0.5).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

Placement Placement::PivotAt(Anchor anchor) const {
    return PivotAt(Fractions(anchor));
}

Placement Placement::PivotAt(Vector2 pivot) const {
    return {AnchorMin, AnchorMax, pivot, Position + (pivot - Pivot) * SizeDelta, SizeDelta};
}

namespace Place {

Placement At(Anchor anchor, Vector2 offset, Vector2 size) {
    const Vector2 point = Fractions(anchor);
    return {point, point, point, offset, size};
}

Placement Around(Anchor anchor, Vector2 offset, Vector2 size) {
    return {.AnchorMin = Fractions(anchor), .AnchorMax = Fractions(anchor), .Position = offset, .SizeDelta = size};
}

Placement Center(Vector2 size, Vector2 offset) {
    return At(Anchor::Center, offset, size);
}

Placement Sized(Vector2 size) {
    return {.SizeDelta = size};
}

Placement Fill(Insets insets) {
    // The pivot stays in the middle, so uneven insets shift it: 40 left and 20 right give position
    // 10 and size delta -60.
    return {.AnchorMin = Vector2::Zero,
            .AnchorMax = Vector2::One,
            .Position = (insets.Low() - insets.High()) / 2,
            .SizeDelta = -insets.Low() - insets.High()};
}

Placement Top(float height, Insets insets) {
    return Strip(Anchor::Top, Axis::Y, height, -insets.Top, insets);
}

Placement Bottom(float height, Insets insets) {
    return Strip(Anchor::Bottom, Axis::Y, height, insets.Bottom, insets);
}

Placement Left(float width, Insets insets) {
    return Strip(Anchor::Left, Axis::X, width, insets.Left, insets);
}

Placement Right(float width, Insets insets) {
    return Strip(Anchor::Right, Axis::X, width, -insets.Right, insets);
}

}  // namespace Place
}  // namespace Engine

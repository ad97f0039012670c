#pragma once

#include "engine/maths/Vector.h"

namespace Engine {

/// The nine named points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The point as fractions of the rectangle, from (0, 0) at the bottom left to (1, 1).
Vector2 Fractions(Anchor anchor);

/// Room left free inside each edge of a rectangle: `20`, `{40, 20}` (sides, then top and bottom) or all four.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    /// The left and bottom insets.
    Vector2 Low() const { return {Left, Bottom}; }
    /// The right and top insets.
    Vector2 High() const { return {Right, Top}; }

    float Left;
    float Top;
    float Right;
    float Bottom;
};

/// Where a rectangle lies in its parent; y is up. Make one with the functions of `Place`.
struct Placement {
    /// The same rectangle with another pivot, the point about which it turns, scales and grows.
    Placement PivotAt(Anchor anchor) const;
    Placement PivotAt(Vector2 pivot) const;

    /// Two points of the parent, as fractions. Where they differ the rectangle stretches with its parent.
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vector2 Position;
    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta;
};

namespace Place {

/// Puts the rectangle's own `anchor` point, which becomes its pivot, at `offset` from that point of the parent:
/// `At(Anchor::TopRight, {-20, -20}, {120, 120})` lies 20 inside the top right corner.
Placement At(Anchor anchor, Vector2 offset, Vector2 size);
/// Puts the rectangle's middle at `offset` from the parent's `anchor` point, as for a badge on a corner.
Placement Around(Anchor anchor, Vector2 offset, Vector2 size);
/// In the middle of the parent.
Placement Center(Vector2 size, Vector2 offset = Vector2::Zero);
/// For a child of a row or column. A length of 0 stands for that of its content.
Placement Sized(Vector2 size = Vector2::Zero);
/// Covers the parent.
Placement Fill(Insets insets = {});

// Strips along one edge of the parent, which stretch with that edge. The inset of the opposite edge plays no part.

Placement Top(float height, Insets insets = {});
Placement Bottom(float height, Insets insets = {});
Placement Left(float width, Insets insets = {});
Placement Right(float width, Insets insets = {});

}  // namespace Place
}  // namespace Engine

/*
 * Arithmetic on rectangles for clipping, overlap and point tests. Intersection of two that lie
 * apart yields a width or height of zero or less, and IsEmpty is what reads that as empty.
 */
#pragma once

#include <algorithm>

#include "engine/maths/Vector.h"

namespace Engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    // Corners in the wrong order are not sorted: from X 5 to X 3 the width is -2, which
    // Intersection relies on.
    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    constexpr bool Contains(Vector2 point) const {
        // The low edges belong to it and the high ones do not, so a point on the edge between two
        // neighbours lies in one of them.
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }

    /// What the two share; empty when they are apart.
    constexpr Rect Intersection(const Rect& other) const {
        return Between({std::max(X, other.X), std::max(Y, other.Y)},
                       {std::min(Max().X, other.Max().X), std::min(Max().Y, other.Max().Y)});
    }

    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/maths/Matrix.h"
#include "engine/maths/Vector.h"

namespace Engine {

/// A half-line. Distances along it are counted in lengths of its direction, which is normally 1.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward;

    constexpr Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// An endless flat surface, given by its normal and any point on it.
struct Plane {
    Vector3 Normal = Vector3::Up;
    Vector3 Point;

    /// How far along the ray it is met, from either side; none when the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box that lies along the axes.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half the size.

    static constexpr Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    constexpr Vector3 Size() const { return Extents * 2; }

    /// Grows to hold the point.
    void Include(Vector3 point);

    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Matrix& matrix) const;

    /// How far along the ray it is entered; none when the ray misses it or starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Engine

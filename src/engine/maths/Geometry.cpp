/*
 * Intersects rays with planes and axis-aligned boxes, and grows or transforms such boxes. Box work
 * runs axis by axis.
 */
#include "engine/maths/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr Axis Axes[] = {Axis::X, Axis::Y, Axis::Z};

Vector3 Abs(Vector3 vector) {
    return {std::abs(vector.X), std::abs(vector.Y), std::abs(vector.Z)};
}

}  // namespace

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const Vector3 normal = Normal.Normalized();
    const float approach = Dot(ray.Direction, normal);
    // Nearly parallel rays would divide by almost zero.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(Point - ray.Origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Include(Vector3 point) {
    Vector3 min = Min();
    Vector3 max = Max();
    for (const Axis axis : Axes) {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
    *this = Between(min, max);
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    // Absolute columns add up the furthest reach on each axis: a box with extents of 1, turned 45
    // degrees about z, reaches 0.71 + 0.71 = 1.41 along x.
    return {matrix.TransformPoint(Center),
            Abs(matrix.Column(0) * Extents.X) + Abs(matrix.Column(1) * Extents.Y) + Abs(matrix.Column(2) * Extents.Z)};
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (const Axis axis : Axes) {
        const float offset = Center[axis] - ray.Origin[axis];
        if (ray.Direction[axis] == 0) {
            // A ray that never moves along this axis must already lie between the two faces.
            if (std::abs(offset) > Extents[axis]) return std::nullopt;
            continue;
        }
        const float first = (offset - Extents[axis]) / ray.Direction[axis];
        const float second = (offset + Extents[axis]) / ray.Direction[axis];
        // The ray is inside the box from the latest entry to the earliest exit. With faces at z 4
        // and 6 and a direction of 1 from the origin, these are 4 and 6.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace Engine

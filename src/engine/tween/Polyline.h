#pragma once

#include <vector>

#include "engine/maths/Vector.h"

namespace Engine {

/// A line through one or more points that can be followed at an even speed.
class Polyline {
public:
    explicit Polyline(std::vector<Vector3> points);

    /// A Catmull-Rom curve through the points, in short straight pieces.
    static Polyline Smoothed(const std::vector<Vector3>& points);

    /// The point at a share of the whole length.
    Vector3 PointAt(float fraction) const;

private:
    std::vector<Vector3> _points;
    std::vector<float> _distances;
};

}  // namespace Engine

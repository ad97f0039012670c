/*
 * Follows a line at an even speed by keeping, beside the points, the length of the line up to each
 * of them. A fraction becomes a distance, a binary search finds the piece it falls in, and the
 * point is interpolated there. Curves are first cut into samples and then take the same path.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>
#include <utility>

#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

constexpr int SamplesPerSegment = 10;

// A cubic that is at `from` when t is 0 and at `to` when t is 1; each end's tangent is half the
// step between its neighbours.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 leaving = (to - before) / 2;
    const Vector3 arriving = (after - from) / 2;
    const Vector3 chord = to - from;
    return from + t * (leaving + t * (3 * chord - 2 * leaving - arriving + t * (leaving + arriving - 2 * chord)));
}

}  // namespace

Polyline::Polyline(std::vector<Vector3> points) : _points(std::move(points)), _distances{0} {
    for (size_t i = 1; i < _points.size(); ++i) {
        _distances.push_back(_distances.back() + Distance(_points[i - 1], _points[i]));
    }
}

Polyline Polyline::Smoothed(const std::vector<Vector3>& points) {
    std::vector<Vector3> samples;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];

        // At its two ends the curve heads straight on.
        const Vector3 before = i > 0 ? points[i - 1] : 2 * from - to;
        const Vector3 after = i + 2 < points.size() ? points[i + 2] : 2 * to - from;
        // Stops at t = 0.9, since the next segment or the final point supplies the end; 3 points
        // give 21 samples.
        for (int sample = 0; sample < SamplesPerSegment; ++sample) {
            samples.push_back(CatmullRom(before, from, to, after, static_cast<float>(sample) / SamplesPerSegment));
        }
    }
    samples.push_back(points.back());
    return Polyline(std::move(samples));
}

Vector3 Polyline::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * _distances.back();
    // Finds the first distance strictly greater, so the piece has a length to divide by even among
    // repeated points. With distances 0, 3, 3, 7 a fraction of 0.5 gives 3.5, next = 3 and a share
    // of 0.125.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return _points.back();
    const float share = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], share);
}

}  // namespace Engine

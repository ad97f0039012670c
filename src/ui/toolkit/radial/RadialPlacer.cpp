/*
 * Turns an index into a pose on an arc, by an angle measured from the arc's middle.
 */
#include "ui/toolkit/radial/RadialPlacer.h"

#include <cmath>

#include "engine/maths/Scalar.h"

namespace Skerrow::Helpers::RadialPlacement {

using Engine::Quaternion;
using Engine::Vector3;

PositionAnglePair RadialPlacer::GetSlotPosAndAngle(int index, int totalCount) const {
    constexpr float NoLimit = 0.0001f;

    // One step stays empty at each end.
    const float step = Angle / (totalCount + 1);
    // With an angle of 60 and three elements the step is 15, which gives -15, 0 and 15.
    float degrees = -Angle / 2 + step * (index + 1);
    if (MaxInterDistance > NoLimit) {
        // Arc length over radius is an angle in radians. Scaling every slot's angle by the same
        // factor narrows the fan around its middle.
        const float maxStep = Engine::ToDegrees(MaxInterDistance / Radius);
        if (maxStep < std::abs(step)) degrees *= maxStep / std::abs(step);
    }

    const float radians = Engine::ToRadians(degrees);
    // The -1 makes 0 degrees land exactly on Position.
    const Vector3 onArc = Vector3{std::sin(radians), std::cos(radians) - 1, 0} * Radius;
    return {Position + Rotation * onArc, Rotation * Quaternion::Euler(0, 0, -degrees) * PerElementRotationOffset};
}

Vector3 RadialPlacer::CalculateCenter() const {
    return Position + Rotation * Vector3{0, -Radius, 0};
}

Engine::Plane RadialPlacerUtils::GetPlane(const RadialPlacer& placer) {
    return {.Normal = placer.Rotation * Vector3::Forward, .Point = placer.Position};
}

}  // namespace Skerrow::Helpers::RadialPlacement

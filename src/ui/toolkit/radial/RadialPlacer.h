#pragma once

#include "engine/maths/Geometry.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::RadialPlacement {

/// One slot of an arc.
struct PositionAnglePair {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
};

/// An arc along which elements are spread evenly, like cards in a hand.
struct RadialPlacer {
    PositionAnglePair GetSlotPosAndAngle(int index, int totalCount) const;

    /// The centre of the arc's circle.
    Engine::Vector3 CalculateCenter() const;

    float Radius = 0;
    /// From end to end, in degrees; a negative angle mirrors the order.
    float Angle = 0;
    /// Applied to each element in its own frame.
    Engine::Quaternion PerElementRotationOffset;
    /// The middle of the arc, where a single element sits.
    Engine::Vector3 Position;
    /// The arc lies in the local x-y plane and curves towards -y.
    Engine::Quaternion Rotation;
    /// The most that neighbours are apart along the arc; 0 for no limit.
    float MaxInterDistance = 0;
};

/// Something that can be given a slot on an arc.
class IRadialPlacementElement {
public:
    virtual ~IRadialPlacementElement() = default;

    virtual void SetRadialPlacement(const PositionAnglePair& positionAnglePair, int index, int totalCount) = 0;
};

namespace RadialPlacerUtils {

/// The plane that the arc lies in.
Engine::Plane GetPlane(const RadialPlacer& placer);

}  // namespace RadialPlacerUtils

}  // namespace Skerrow::Helpers::RadialPlacement

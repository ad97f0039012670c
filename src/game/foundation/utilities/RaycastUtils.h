#pragma once

#include "engine/maths/Geometry.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::RaycastUtils {

/// Where the ray meets the plane, or the default when it does not.
inline Engine::Vector3 RaycastToPoint(const Engine::Plane& plane, const Engine::Ray& ray,
                                      Engine::Vector3 defaultValue) {
    const std::optional<float> distance = plane.Raycast(ray);
    return distance ? ray.PointAt(*distance) : defaultValue;
}

}  // namespace Skerrow::Helpers::RaycastUtils

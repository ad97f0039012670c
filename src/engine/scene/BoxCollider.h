#pragma once

#include <limits>
#include <optional>

#include "engine/maths/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// A box in its object's own space that rays can hit.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vector3 size = Vector3::One, Vector3 center = {});
    ~BoxCollider() override;

    const Bounds& Box() const { return _box; }
    void SetBox(const Bounds& box) { _box = box; }
    Bounds WorldBounds() const { return _box.Transformed(Transform().LocalToWorld()); }

    /// How far along a ray in the world the box is entered.
    std::optional<float> Raycast(const Ray& ray) const;

private:
    Bounds _box;
};

/// Where a ray met a collider.
struct RayHit {
    Handle<BoxCollider> Collider;
    Vector3 Point;
    float Distance = 0;
};

/// The nearest hit among the active, enabled colliders on those layers.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All(),
                              float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace Engine

/*
 * Finds the first box that a ray in the world enters. Colliders list themselves from construction
 * to destruction, and the free Raycast walks that list, passing over those that are switched off
 * or on other layers.
 */
#include "engine/scene/BoxCollider.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

std::vector<BoxCollider*> allColliders;

}  // namespace

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : _box{center, size / 2} {
    allColliders.push_back(this);
}

BoxCollider::~BoxCollider() {
    std::erase(allColliders, this);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const std::optional<Matrix> toLocal = Transform().LocalToWorld().Inverse();
    // A matrix without an inverse, as from a zero scale, counts as a miss.
    if (!toLocal) return std::nullopt;

    // The direction is left unnormalised, which keeps distances in world units.
    return _box.Raycast({toLocal->TransformPoint(ray.Origin), toLocal->TransformVector(ray.Direction)});
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : allColliders) {
        if (!collider->IsActiveAndEnabled() || !layers.Contains(collider->Object().Layer())) continue;
        const std::optional<float> distance = collider->Raycast(ray);
        if (!distance || *distance > maxDistance) continue;
        // The limit shrinks with each hit: after one at 5, a box at 8 is skipped, while another at
        // exactly 5 replaces the first.
        maxDistance = *distance;
        nearest = RayHit{collider, ray.PointAt(*distance), *distance};
    }
    return nearest;
}

}  // namespace Engine

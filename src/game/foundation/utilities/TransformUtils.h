/*
 * Shorthands for resetting, reparenting and aligning transforms.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::TransformUtils {

inline void Reset(Engine::Transform& transform) {
    transform.SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(Engine::Vector3::One);
}

inline void SetParentAndReset(Engine::Transform& transform, Engine::Transform& parent) {
    transform.SetParent(parent);
    // Has to follow the change of parent, because the values it sets are local and must be
    // relative to the new one.
    Reset(transform);
}

/// Copies the world position and rotation, and the local scale.
inline void Match(Engine::Transform& transform, const Engine::Transform& other) {
    transform.SetPosition(other.Position()).SetRotation(other.Rotation()).SetLocalScale(other.LocalScale());
}

}  // namespace Skerrow::Helpers::TransformUtils

#pragma once

#include "engine/maths/Vector.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Transforms {

/// Puts its object at a point of the main camera's view whenever it is shown.
class ViewportAdapter : public Engine::Component {
public:
    /// The z of a viewport position is the distance from the camera; the offset is in world units.
    explicit ViewportAdapter(Engine::Vector3 viewportPosition, Engine::Vector3 offset = {});

    void Refresh();

    /// Keeps the distance from the camera.
    void Set(Engine::Vector2 viewportPosition, Engine::Vector3 offset);
    void Set(Engine::Vector3 viewportPosition, Engine::Vector3 offset);
    /// Shows at the next refresh.
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    Engine::Vector3 _viewportPosition;
    Engine::Vector3 _offset;
};

}  // namespace Skerrow::Helpers::Transforms

#pragma once

#include <optional>

#include "engine/maths/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Clickables {

/// Turns a tap on the world, as the main camera sees it, into a click on the `IClickable` under the finger.
class ClickableManager : public Engine::Component {
public:
    /// In squared pixels; a finger that has moved this far was dragging.
    static constexpr float ClickDragThresholdSq = 100;
    static constexpr float MaxRaycastDistance = 1000;

    explicit ClickableManager(Engine::LayerMask clickableLayerMask) : _clickableLayerMask(clickableLayerMask) {}

private:
    void OnLateUpdate() override;
    void OnDisable() override { _clickDownPosition.reset(); }

    void ClickAt(Engine::Vector2 point) const;

    Engine::LayerMask _clickableLayerMask;
    std::optional<Engine::Vector2> _clickDownPosition;
};

}  // namespace Skerrow::Helpers::Clickables

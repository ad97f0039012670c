#pragma once

#include <span>

#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Texts {

/// A label that can be bent along an arc.
class TWKText : public Engine::Text {
public:
    using Text::Text;

    static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 angles);

    bool AngularPlacementActive() const { return _angularPlacementActive; }
    TWKText& SetAngularPlacementActive(bool active);

    /// A positive radius raises the ends of the text, and a negative one makes an arch.
    float Radius() const { return _radius; }
    TWKText& SetRadius(float radius);

    /// The letters also tilt, by half of their angle on the arc.
    bool UseRotationOnAngularPlacement() const { return _useRotationOnAngularPlacement; }
    TWKText& SetUseRotationOnAngularPlacement(bool use);

    /// The degrees from one end of the text to the other.
    float AngularRange() const { return _angularRange; }
    TWKText& SetAngularRange(float degrees);

private:
    void OnLaidOut(std::span<Engine::GlyphQuad> quads, Engine::Rect bounds) override;

    TWKText& Change(bool& property, bool value);
    TWKText& Change(float& property, float value);

    bool _angularPlacementActive = false;
    float _radius = 0;
    bool _useRotationOnAngularPlacement = false;
    float _angularRange = 0;
};

}  // namespace Skerrow::Helpers::Texts

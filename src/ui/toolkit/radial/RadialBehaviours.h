#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/radial/RadiallyPlacedList.h"

namespace Skerrow::Helpers::RadialPlacement {

/// Puts its own object on the slot that it is given.
class RadialPlacementTransform : public Engine::Component, public IRadialPlacementElement {
public:
    void SetRadialPlacement(const PositionAnglePair& positionAnglePair, int index, int totalCount) override;
};

/// A list whose arc is moved to this object whenever that is enabled.
class RadiallyPlacedListBehaviour : public Engine::Component {
public:
    RadiallyPlacedListBehaviour(float angle, float radius) : _angle(angle), _radius(radius) {}

    void Refresh();

    RadialPlacement::RadiallyPlacedList<Engine::Handle<RadialPlacementTransform>> RadiallyPlacedList;

private:
    void OnEnable() override { Refresh(); }

    float _angle;
    float _radius;
};

/// Spreads a fixed set of siblings along an arc through this object, when it is asked to.
class RadiallyPlacedTransformListBehaviour : public Engine::Component {
public:
    RadiallyPlacedTransformListBehaviour(std::vector<Engine::Handle<Engine::Transform>> transforms, float angle,
                                         float radius, Engine::Vector3 perElementRotationOffset = {});

    void Refresh();

private:
    std::vector<Engine::Handle<Engine::Transform>> _transforms;
    RadialPlacer _placer;
};

}  // namespace Skerrow::Helpers::RadialPlacement

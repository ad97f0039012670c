#pragma once

#include "engine/scene/Transform.h"
#include "game/model/cards/CardBatch.h"
#include "ui/table/Forward.h"
#include "ui/toolkit/radial/RadialPlacer.h"

namespace Skerrow::Game::Views::Players {

/// The shape of a fan of cards; angles are in degrees.
struct FanShape {
    /// The arc of this shape through an object.
    RadialPlacer PlacerAt(const Engine::Transform& transform) const {
        return {.Radius = Radius,
                .Angle = Angle,
                .PerElementRotationOffset = Engine::Quaternion::Euler(PerCardRotationOffset, RotationOrder),
                .Position = transform.Position(),
                .Rotation = transform.Rotation(),
                .MaxInterDistance = MaxInterCardDistance};
    }

    float Angle = 0;
    float Radius = 0;
    float MaxInterCardDistance = 0;
    Engine::Vector3 PerCardRotationOffset;
    Engine::RotationOrder RotationOrder = Engine::RotationOrder::Zxy;
};

/// A hand that is spread on an arc.
class IPlayerView {
public:
    virtual ~IPlayerView() = default;

    virtual IPlayer& Player() const = 0;
    virtual CardBatch<SkerrowCard>& Cards() const = 0;
    /// A change shows when the arc is next laid out.
    virtual RadialPlacement::RadialPlacer& RadialPlacer() = 0;
    virtual int RadialElementCount() const = 0;
};

}  // namespace Skerrow::Game::Views::Players

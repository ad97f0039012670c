/*
 * Places objects along an arc that follows the pose of the component's own object. One behaviour
 * feeds its world pose to a list, which hands out the slots; the other computes local poses for a
 * fixed set of transforms. Moving the object alone changes nothing until Refresh runs again.
 */
#include "ui/toolkit/radial/RadialBehaviours.h"

#include <utility>

namespace Skerrow::Helpers::RadialPlacement {

void RadialPlacementTransform::SetRadialPlacement(const PositionAnglePair& positionAnglePair, int /*index*/,
                                                  int /*totalCount*/) {
    Transform().SetPosition(positionAnglePair.Position).SetRotation(positionAnglePair.Rotation);
}

void RadiallyPlacedListBehaviour::Refresh() {
    RadialPlacer& placer = RadiallyPlacedList.RadialPlacer;
    // Overwrites whatever was set on the public placer for these four values; its distance limit
    // and rotation offset are kept.
    placer.Angle = _angle;
    placer.Radius = _radius;
    placer.Position = Transform().Position();
    placer.Rotation = Transform().Rotation();
    RadiallyPlacedList.Refresh();
}

RadiallyPlacedTransformListBehaviour::RadiallyPlacedTransformListBehaviour(
    std::vector<Engine::Handle<Engine::Transform>> transforms, float angle, float radius,
    Engine::Vector3 perElementRotationOffset)
    : _transforms(std::move(transforms)),
      _placer{.Radius = radius,
              .Angle = angle,
              .PerElementRotationOffset = Engine::Quaternion::Euler(perElementRotationOffset)} {}

void RadiallyPlacedTransformListBehaviour::Refresh() {
    // Local poses fit here because the transforms share this object's parent; under another parent
    // they would land elsewhere.
    _placer.Position = Transform().LocalPosition();
    _placer.Rotation = Transform().LocalRotation();

    const int count = static_cast<int>(_transforms.size());
    for (int index = 0; index < count; ++index) {
        const PositionAnglePair slot = _placer.GetSlotPosAndAngle(index, count);
        _transforms[index]->SetLocalPosition(slot.Position).SetLocalRotation(slot.Rotation);
    }
}

}  // namespace Skerrow::Helpers::RadialPlacement

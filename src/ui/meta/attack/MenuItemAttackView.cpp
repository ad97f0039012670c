/*
 * Launches an item at a target by shifting or turning the pivots that its authored animation runs
 * under. Play shows the object and hands each part to Adapt, which works out the part's start and
 * end and then fits the pivot by the part's adaptation type. Hide must come between two plays.
 */
#include "ui/meta/attack/MenuItemAttackView.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "game/foundation/utilities/RaycastUtils.h"
#include "ui/toolkit/layout/ViewPoints.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The angle comes from atan2 of the cross and dot products: (1,0,0) to (0,1,0) gives 90 degrees
// about z. Parallel, opposite or zero vectors leave no axis to normalize, so they give no turn.
Quaternion ShortestTurn(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from, to);
    if (axis.LengthSquared() == 0) return Quaternion::Identity;
    return Quaternion::AroundAxis(axis.Normalized(), Engine::ToDegrees(std::atan2(axis.Length(), Dot(from, to))));
}

}  // namespace

void MenuItemAttackView::Play(Vector3 target) {
    if (Object().IsActive()) return;
    Object().SetActive(true);
    for (const Part& part : _flight.Parts) Adapt(part, target);
}

// The plane through the default end faces back along the ray. With the eye at the origin, endPos
// (0,0,10) and defaultEndPos (3,0,5) give (0,0,5).
Vector3 MenuItemAttackView::EndPosPlanar(Vector3 endPos, Vector3 defaultEndPos) {
    const Vector3 eye = Engine::Camera::Main().Transform().Position();
    const Vector3 direction = (endPos - eye).Normalized();
    return RaycastUtils::RaycastToPoint({-direction, defaultEndPos}, {eye, direction}, Vector3::Zero);
}

void MenuItemAttackView::Adapt(const Part& part, Vector3 target) const {
    Engine::Transform& pivot = *part.Pivot;
    const Vector3 start = part.DefaultStartPosition;
    Vector3 end = _flight.DefaultEndingPosition;

    if (part.AdaptStart) {
        Vector3 adapted = ViewPoints::Behind(*_flight.StartReferenceObject, start);
        if (part.AdaptationType != AdaptationType::EndPlanarRotationAdapted) adapted -= start;
        end += adapted - pivot.LocalPosition();
        pivot.SetLocalPosition(adapted);
    }

    const Vector3 planarEnd = EndPosPlanar(target, end);
    switch (part.AdaptationType) {
        case AdaptationType::None: break;
        // The pivot is an offset from the authored point: start (0,1,0) and target (4,1,0) give
        // (4,0,0).
        case AdaptationType::EndPositionAdapted: pivot.SetLocalPosition(target - start); break;
        case AdaptationType::EndPlanarPositionAdapted: pivot.SetLocalPosition(planarEnd - start); break;
        case AdaptationType::EndPlanarRotationAdapted:
            pivot.SetRotation(ShortestTurn(end - start, planarEnd - start));
            break;
    }
}

}  // namespace Skerrow::Game::Views

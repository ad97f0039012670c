/*
 * Sends the icon from where it stands to a goal behind the ending point, worked out once at the
 * start of the flight, and hides it on arrival.
 */
#include "ui/table/gains/MenuItemGainedView.h"

#include "engine/tween/Tweens.h"
#include "ui/toolkit/layout/ViewPoints.h"

namespace Skerrow::Game::Views::Items {

MenuItemGainedView::MenuItemGainedView(Engine::Handle<Engine::RectTransform> endingPointObject,
                                       float endMovementDuration)
    : _endingPointObject(endingPointObject), _endMovementDuration(endMovementDuration) {}

void MenuItemGainedView::AnimateEnding() {
    const Engine::Vector3 goal = ViewPoints::Behind(*_endingPointObject, Transform().Position());
    // Unscaled time keeps the flight's length when game time is slowed.
    _tween = Engine::Tweens::Move(Transform(), goal, _endMovementDuration)
                 .SetEase(Engine::Ease::OutCubic)
                 .Unscaled()
                 .OnComplete([this] { Hide(); })
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views::Items

/*
 * Remembers where a press began outside the interface, and on release casts a ray into the world
 * if the finger has hardly moved.
 */
#include "ui/toolkit/input/ClickableManager.h"

#include "engine/input/Input.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/utilities/UIUtils.h"
#include "ui/toolkit/input/IClickable.h"

namespace Skerrow::Helpers::Clickables {

using Engine::Input;

void ClickableManager::OnLateUpdate() {
    const Engine::Vector2 pointer = Input::PointerPosition();
    if (Input::PointerDown() && !UIUtils::IsTouchOverUiElement()) _clickDownPosition = pointer;

    if (_clickDownPosition && Input::PointerUp()) {
        // Only the two end points count. A move of (6, 7) gives 85 and clicks; (6, 8) gives 100
        // and is a drag.
        const bool dragged = (pointer - *_clickDownPosition).LengthSquared() >= ClickDragThresholdSq;
        if (!dragged && !UIUtils::IsTouchOverUiElement()) ClickAt(pointer);
    }
    // Comes last, because the release above still needs the starting point.
    if (!Input::PointerHeld()) _clickDownPosition.reset();
}

void ClickableManager::ClickAt(Engine::Vector2 point) const {
    const auto hit = Engine::Raycast(Engine::Camera::Main().ScreenRay(point), _clickableLayerMask, MaxRaycastDistance);
    if (!hit) return;
    if (auto* clickable = hit->Collider->Object().FindComponent<IClickable>()) clickable->Click();
}

}  // namespace Skerrow::Helpers::Clickables

/*
 * Hands the click to a clickable on the direct parent; without a parent or a clickable there,
 * nothing happens.
 */
#include "ui/toolkit/input/RedirectToParentClickable.h"

#include "engine/scene/GameObject.h"

namespace Skerrow::Helpers::Clickables {

void RedirectToParentClickable::Click() {
    const Engine::Transform* parent = Transform().Parent();
    if (auto* clickable = parent ? parent->Object().FindComponent<IClickable>() : nullptr) clickable->Click();
}

}  // namespace Skerrow::Helpers::Clickables

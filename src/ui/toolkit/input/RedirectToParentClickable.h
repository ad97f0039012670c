#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/input/IClickable.h"

namespace Skerrow::Helpers::Clickables {

/// Passes a click on a child's collider to the parent object.
class RedirectToParentClickable : public Engine::Component, public IClickable {
public:
    void Click() override;
};

}  // namespace Skerrow::Helpers::Clickables

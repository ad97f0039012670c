#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "ui/table/gains/ItemGainedView.h"

namespace Skerrow::Game::Views::Items {

/// A gained item that leaves for a place on the interface, because it is spent on the main screen.
class MenuItemGainedView : public ItemGainedView {
public:
    MenuItemGainedView(Engine::Handle<Engine::RectTransform> endingPointObject, float endMovementDuration);

    /// For the last event of the gain animation: flies to the ending point, and hides there.
    void AnimateEnding();

private:
    Engine::Handle<Engine::RectTransform> _endingPointObject;
    float _endMovementDuration;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Items

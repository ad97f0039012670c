#pragma once

#include "engine/di/Factory.h"
#include "engine/tween/TweenHandle.h"
#include "ui/meta/islands/IslandView.h"

namespace Skerrow::Game::Views {

/// The fire and smoke on top of a damaged decor.
class DamagedDecorView : public Engine::Component {
public:
    using Factory = Engine::Factory<DamagedDecorView>;

    static constexpr float ScaleUpDuration = 1;
    /// From the top of the decor, in world units.
    static constexpr float YOffset = -0.25f;

    /// Once. The island must have that slot; the marker goes under its pivot.
    void Bind(IslandView& islandView, int decorIndex);
    void AnimateIn();

private:
    void RefreshTransformPosition();

    Engine::Handle<IslandView> _islandView;
    int _decorIndex = 0;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views

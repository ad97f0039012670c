#pragma once

#include <functional>

#include "engine/di/Pool.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Views {

class IslandView;

/// The dust and hammering over a slot, out of which a new decor pops up.
class ConstructionView : public Engine::Component {
public:
    using Pool = Engine::Pool<ConstructionView>;

    static constexpr float WorkDuration = 2;
    static constexpr float TotalDuration = 3.35f;

    /// The island must have that slot. A repair leaves the decor standing, so it has no pop-in.
    void Build(IslandView& islandView, int decorNo, bool popIn, std::function<void()> onComplete);

private:
    void OnLateUpdate() override;

    Engine::Handle<Engine::Transform> _pivot;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views

#pragma once

#include <functional>

#include "engine/di/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Views {

/// A star that spins from a decor to the counter, and bursts there.
class StarView : public Engine::Component {
public:
    using Pool = Engine::Pool<StarView>;

    StarView(Engine::Handle<Engine::Transform> pivot, Engine::Handle<Engine::SpriteRenderer> renderer)
        : _pivot(pivot), _renderer(renderer) {}

    /// Between two points of the world; it calls back when it has faded.
    void Fly(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> callBack);

private:
    Engine::Handle<Engine::Transform> _pivot;
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views

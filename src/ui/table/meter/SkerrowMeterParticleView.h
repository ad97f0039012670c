#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::SkerrowMeter {

/// A spark that flies in a dip from one point to another, and then goes back to its pool.
class SkerrowMeterParticleView : public Engine::Component {
public:
    using Pool = Engine::Pool<SkerrowMeterParticleView>;

    /// Uses the emitter that is already on its object.
    SkerrowMeterParticleView();
    void Initialize(Pool& pool) { _pool = &pool; }

    void Play(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> targetReachCallback);

private:
    Engine::ParticleEmitter& _particle;
    Pool* _pool = nullptr;
    Engine::OwnedTween _particleTween;
};

}  // namespace Skerrow::Game::Views::SkerrowMeter

#pragma once

#include "engine/di/Pool.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Views {

namespace RewardCoinViewConstants {

inline constexpr int Amount = 5;
inline constexpr float DelayPerCoin = 0.4f;
inline constexpr float Duration = 1.5f;
inline constexpr float Rotation = 1800;
inline constexpr float CurveSize = 0.5f;

}  // namespace RewardCoinViewConstants

/// A coin that spins to the counter, and then goes back to its pool.
class RewardCoinView : public Engine::Component {
public:
    using Pool = Engine::Pool<RewardCoinView>;

    struct Parts {
        Engine::Handle<Engine::Transform> SpinPivot;
        Engine::Handle<Engine::GameObject> CoinObject;
        Engine::Handle<Engine::ParticleEmitter> ImpactParticleSystem;
        Engine::Handle<Engine::ParticleEmitter> TrailParticles;
    };

    explicit RewardCoinView(Parts parts) : _parts(std::move(parts)) {}
    void Initialize(Pool& pool) { _pool = &pool; }

    /// Between two points of the world.
    void Animate(Engine::Vector3 start, Engine::Vector3 end, float scale, bool useParticles);

private:
    void OnDisable() override { _tween.Kill(); }
    void Land(bool useParticles);

    Parts _parts;
    Pool* _pool = nullptr;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views

/*
 * Sends a pooled particle emitter along a curve, calls back when it arrives, and returns it to its
 * pool after a short wait.
 */
#include "ui/table/meter/SkerrowMeterParticleView.h"

#include "engine/di/Pool.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/effects/Replay.h"

namespace Skerrow::Game::Views::SkerrowMeter {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

namespace {
constexpr float FlightDuration = 0.66f;
/// Lets the trail die away.
constexpr float DespawnDelay = 0.25f;
}  // namespace

SkerrowMeterParticleView::SkerrowMeterParticleView() : _particle(Object().GetComponent<Engine::ParticleEmitter>()) {}

void SkerrowMeterParticleView::Play(Vector3 start, Vector3 end, std::function<void()> targetReachCallback) {
    Transform().SetPosition(start);
    Replay(_particle);

    // The midpoint, lowered by one unit. A flight from (0, 0, 0) to (4, 2, 0) passes through (2,
    // 0, 0).
    const Vector3 dip = (start + end) / 2 - Vector3::Up;
    // The callback hangs on the flight and not on the whole sequence, so it comes after 0.66
    // seconds, while the despawning waits until 0.91.
    _particleTween = Engine::Sequence()
                         .Append(Tweens::Path(Transform(), {dip, end}, Tweens::PathShape::CatmullRom, FlightDuration)
                                     .OnComplete(std::move(targetReachCallback)))
                         .Append(Tweens::DelayedCall(DespawnDelay, [this] { _pool->Despawn(*this); }))
                         .Start(*this);
}

}  // namespace Skerrow::Game::Views::SkerrowMeter

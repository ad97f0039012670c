/*
 * Flies one pooled coin along a bent path, lets it land, and returns it to the pool afterwards.
 * Animate first resets what the last flight left behind, then starts the new sequence.
 */
#include "ui/meta/rewards/RewardCoinView.h"

#include "engine/tween/Tweens.h"
#include "ui/meta/rewards/FlightArc.h"

namespace Skerrow::Game::Views {

void RewardCoinView::Animate(Engine::Vector3 start, Engine::Vector3 end, float scale, bool useParticles) {
    namespace Tweens = Engine::Tweens;
    using namespace RewardCoinViewConstants;

    Transform().SetLocalScale(Engine::Vector3::One * scale).SetPosition(start);
    // Land hid it at the end of the last flight.
    _parts.CoinObject->SetActive(true);
    _parts.ImpactParticleSystem->Stop();
    _parts.TrailParticles->Clear();
    _parts.TrailParticles->Object().SetActive(useParticles);

    // The bend grows with the coin: 0.5 at scale 1, and 1 at scale 2.
    const auto arc = FlightArc(start, end, CurveSize * scale);
    // In 1.5 s the coin makes 1800 / 360 = 5 even turns while its travel speeds up. After Land the
    // sequence waits for the longest life of an impact particle, so that despawning does not cut
    // the burst short.
    _tween =
        Engine::Sequence()
            .Append(Tweens::Path(Transform(), arc, Tweens::PathShape::Linear, Duration).SetEase(Engine::Ease::InCubic))
            .Join(Tweens::Turn(*_parts.SpinPivot, {0, Rotation, 0}, Duration).SetEase(Engine::Ease::Linear))
            .AppendCallback([this, useParticles] { Land(useParticles); })
            .AppendInterval(_parts.ImpactParticleSystem->Settings().Lifetime.Max)
            .OnComplete([this] { _pool->Despawn(*this); })
            .Start(*this);
}

void RewardCoinView::Land(bool useParticles) {
    if (useParticles) _parts.ImpactParticleSystem->Play();
    _parts.TrailParticles->Stop();
    _parts.CoinObject->SetActive(false);
}

}  // namespace Skerrow::Game::Views

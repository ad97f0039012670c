/*
 * Runs a star's flight as one sequence: a second of turning and travelling, then half a second of
 * growing and fading, with the callback at 1.5 s.
 */
#include "ui/meta/rewards/StarView.h"

#include "engine/tween/Tweens.h"
#include "ui/meta/rewards/FlightArc.h"

namespace Skerrow::Game::Views {

void StarView::Fly(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> callBack) {
    namespace Tweens = Engine::Tweens;

    // An earlier flight is ended before the reset, since its tweens drive the same transform,
    // pivot and renderer.
    _tween.CompleteAndKill();
    Transform().SetPosition(start);
    // A finished flight leaves the pivot at twice its size and the sprite faded out, so both are
    // restored.
    _pivot->SetLocalRotation({}).SetLocalScale(Engine::Vector3::One);
    _renderer->SetColor(Engine::Color::White);
    _tween = Engine::Sequence()
                 .Append(Tweens::Turn(*_pivot, {0, 0, -360}, 1))
                 .Join(Tweens::Path(Transform(), FlightArc(start, end, 0.5f), Tweens::PathShape::CatmullRom, 1)
                           .SetEase(Engine::Ease::InCubic))
                 .Append(Tweens::Scale(*_pivot, Engine::Vector3::One * 2, 0.5f))
                 .Join(Tweens::Fade(*_renderer, 0, 0.5f))
                 .OnComplete(std::move(callBack))
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views

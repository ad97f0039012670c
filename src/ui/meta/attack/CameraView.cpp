/*
 * Plays a quick tilt of the camera and a slower, bouncing return as one tween sequence, held in
 * _tween so that the next shake can cut it short.
 */
#include "ui/meta/attack/CameraView.h"

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views {

void CameraView::Shake(Engine::Vector3 rotation) {
    namespace Tweens = Engine::Tweens;

    // A running shake puts the camera back as it is killed.
    _tween.Kill();
    // Read after the kill, or a pose tilted by the running shake would become the new rest pose.
    const Engine::Quaternion rest = _camTransform->LocalRotation();
    _tween = Engine::Sequence()
                 .Append(Tweens::RotateLocal(*_camTransform, rest * Engine::Quaternion::Euler(rotation), 0.05f))
                 .Append(Tweens::RotateLocal(*_camTransform, rest, 0.25f).SetEase(Engine::Ease::OutBounce))
                 .OnKill([this, rest] { _camTransform->SetLocalRotation(rest); })
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views

#pragma once

#include "engine/scene/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Views {

/// Shakes the main camera.
class CameraView : Base::Owner {
public:
    /// In degrees about the camera's own axes. The camera always ends as it was.
    void Shake(Engine::Vector3 rotation);
    void Dispose() { _tween.Kill(); }

private:
    Engine::Handle<Engine::Transform> _camTransform = Engine::Camera::Main().Transform();
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views

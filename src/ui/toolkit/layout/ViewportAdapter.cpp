/*
 * Turns a stored viewport point into a world position and adds the offset. This happens at each
 * refresh and not in every frame, so a camera that moves later needs another one.
 */
#include "ui/toolkit/layout/ViewportAdapter.h"

#include "engine/scene/Camera.h"

namespace Skerrow::Helpers::Transforms {

ViewportAdapter::ViewportAdapter(Engine::Vector3 viewportPosition, Engine::Vector3 offset)
    : _viewportPosition(viewportPosition), _offset(offset) {}

void ViewportAdapter::Refresh() {
    // Without a main camera the object stays put.
    if (const Engine::Camera* camera = Engine::Camera::FindMain()) {
        Transform().SetPosition(camera->ViewportToWorld(_viewportPosition) + _offset);
    }
}

void ViewportAdapter::Set(Engine::Vector2 viewportPosition, Engine::Vector3 offset) {
    Set(WithZ(viewportPosition, _viewportPosition.Z), offset);
}

void ViewportAdapter::Set(Engine::Vector3 viewportPosition, Engine::Vector3 offset) {
    _viewportPosition = viewportPosition;
    _offset = offset;
    Refresh();
}

}  // namespace Skerrow::Helpers::Transforms

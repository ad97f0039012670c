/*
 * Copies the main camera's rotation at each update; while there is none, the last rotation stays.
 */
#include "ui/toolkit/layout/Billboard.h"

#include "engine/scene/Camera.h"

namespace Skerrow::Helpers::Transforms {

void Billboard::OnUpdate() {
    if (const Engine::Camera* camera = Engine::Camera::FindMain())
        Transform().SetRotation(camera->Transform().Rotation());
}

}  // namespace Skerrow::Helpers::Transforms

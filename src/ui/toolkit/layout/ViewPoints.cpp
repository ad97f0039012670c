/*
 * Carries a rectangle's point through its canvas camera into viewport coordinates, out again as a
 * ray of the main camera, and onto the plane through `depth` that faces that camera. The canvas
 * must have a camera set.
 */
#include "ui/toolkit/layout/ViewPoints.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/utilities/RaycastUtils.h"

namespace Skerrow::Helpers::Transforms {

Engine::Vector3 ViewPoints::Behind(const Engine::RectTransform& rectangle, Engine::Vector3 depth) {
    const Engine::Camera& camera = Engine::Camera::Main();
    const Engine::Camera* canvasCamera = rectangle.Object().GetInParents<Engine::Canvas>().Camera();
    const Engine::Ray ray = camera.ViewportRay(canvasCamera->WorldToViewport(rectangle.WorldPoint()).Xy());
    return RaycastUtils::RaycastToPoint({camera.Transform().Forward(), depth}, ray, depth);
}

}  // namespace Skerrow::Helpers::Transforms

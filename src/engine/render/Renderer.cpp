/*
 * Keeps the renderers that exist in one shared list, which the constructor joins and the
 * destructor leaves, and derives world bounds and visibility from the object's transform and
 * layer.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// A list keeps each renderer's stored iterator valid while others come and go.
std::list<Renderer*> renderers;

}  // namespace

Renderer::Renderer(int sortingOrder) : _entry(renderers.insert(renderers.end(), this)), _sortingOrder(sortingOrder) {}

Renderer::~Renderer() {
    renderers.erase(_entry);
}

const std::list<Renderer*>& Renderer::All() {
    return renderers;
}

Renderer& Renderer::SetSortingOrder(int order) {
    _sortingOrder = order;
    return *this;
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Transform().LocalToWorld());
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Layers().Contains(Object().Layer());
}

}  // namespace Engine

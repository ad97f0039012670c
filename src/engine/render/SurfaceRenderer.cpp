/*
 * Gives each material a slot in the order passed, with a default override; with no materials,
 * SetColor throws.
 */
#include "engine/render/SurfaceRenderer.h"

namespace Engine {

SurfaceRenderer::SurfaceRenderer(std::vector<Engine::Material> materials, int sortingOrder) : Renderer(sortingOrder) {
    for (Engine::Material& material : materials) _slots.push_back({std::move(material)});
}

SurfaceRenderer& SurfaceRenderer::SetColor(Engine::Color color) {
    Material().Tint = color;
    return *this;
}

}  // namespace Engine

#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/SurfaceRenderer.h"

namespace Engine {

/// Draws its own copy of a mesh, each part in the material of the same index.
class MeshRenderer : public SurfaceRenderer {
public:
    MeshRenderer(Engine::Mesh mesh, Engine::Material material, int sortingOrder = 0);
    MeshRenderer(Engine::Mesh mesh, std::vector<Engine::Material> materials, int sortingOrder = 0);

    /// Changes show in the next frame drawn.
    Engine::Mesh& Mesh() { return _mesh; }
    const Engine::Mesh& Mesh() const { return _mesh; }

    Bounds LocalBounds() const override { return _mesh.LocalBounds(); }

private:
    void Draw(DrawList& list) override;

    Engine::Mesh _mesh;
};

}  // namespace Engine

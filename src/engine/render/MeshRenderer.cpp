/*
 * Queues a mesh's triangles part by part, pairing each part with the material slot of the same
 * index.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace Engine {

MeshRenderer::MeshRenderer(Engine::Mesh mesh, Engine::Material material, int sortingOrder)
    : MeshRenderer(std::move(mesh), std::vector{std::move(material)}, sortingOrder) {}

MeshRenderer::MeshRenderer(Engine::Mesh mesh, std::vector<Engine::Material> materials, int sortingOrder)
    : SurfaceRenderer(std::move(materials), sortingOrder), _mesh(std::move(mesh)) {}

void MeshRenderer::Draw(DrawList& list) {
    // The smaller count wins: three parts with two materials draw parts 0 and 1, so ShownMaterial
    // is not asked for a slot out of range.
    for (std::size_t part = 0; part < std::min(_mesh.Parts.size(), MaterialCount()); ++part) {
        list.AddTriangles(ShownMaterial(part), _mesh.Vertices, _mesh.Parts[part]);
    }
}

}  // namespace Engine

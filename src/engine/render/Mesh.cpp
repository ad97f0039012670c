/*
 * Builds rectangles of four vertices and two triangles, one part per face, and measures meshes.
 */
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

void AddFace(Mesh& mesh, Vector2 size, float z) {
    // Shifts the corners past earlier vertices: a second face starts at 4 and gets 4, 5, 6, 4, 6,
    // 7.
    const auto first = static_cast<std::uint16_t>(mesh.Vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        mesh.Vertices.push_back({WithZ((corner - Vector2{0.5f, 0.5f}) * size, z), corner});
    }
    for (std::uint16_t& index : mesh.Parts.emplace_back(std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3})) index += first;
}

}  // namespace

Mesh Mesh::Quad(Vector2 size) {
    Mesh mesh;
    AddFace(mesh, size, 0);
    return mesh;
}

Mesh Mesh::TwoFaced(Vector2 size, float thickness) {
    Mesh mesh;
    // The negative width swaps left and right, which reverses the winding and so turns this face
    // to +z.
    AddFace(mesh, {-size.X, size.Y}, thickness / 2);
    AddFace(mesh, size, -thickness / 2);
    return mesh;
}

Bounds Mesh::LocalBounds() const {
    // Without vertices there is no first point to grow the box from.
    if (Vertices.empty()) return {};
    Bounds bounds{Vertices.front().Position};
    for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
    return bounds;
}

}  // namespace Engine

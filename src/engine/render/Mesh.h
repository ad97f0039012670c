#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/Color.h"
#include "engine/maths/Geometry.h"

namespace Engine {

struct Vertex {
    Vector3 Position;
    /// A point of the material's picture, from (0, 0) at its bottom left to (1, 1).
    /// For a glyph it is a texture coordinate of the distance texture instead, from the top left.
    Vector2 Uv;
    Color Tint;
    /// For a glyph: the distance at which its edge lies. 0.5 is the true outline, and less is fatter.
    float Edge = 0.5f;
};

/// Triangles in an object's own space. It is a plain value, and may be rewritten every frame.
struct Mesh {
    /// A rectangle around the origin that faces -z, where a camera looking along +z sees it.
    static Mesh Quad(Vector2 size);
    /// Two rectangles back to back: part 0 faces +z and part 1 faces -z, and each reads rightly from its own side.
    static Mesh TwoFaced(Vector2 size, float thickness);

    Bounds LocalBounds() const;

    std::vector<Vertex> Vertices;
    /// For each material, the corners of its triangles, clockwise as seen from the front.
    std::vector<std::vector<std::uint16_t>> Parts;
};

}  // namespace Engine

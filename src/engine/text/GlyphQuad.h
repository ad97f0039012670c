#pragma once

#include <array>
#include <cstddef>

#include "engine/maths/Vector.h"

namespace Engine {

/// Where one glyph or picture of a text is drawn.
struct GlyphQuad {
    Vector2 Center() const { return (Corners[0] + Corners[1] + Corners[2] + Corners[3]) / 4; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners;
    /// Its index among the pieces of the text.
    std::size_t Piece = 0;
};

}  // namespace Engine

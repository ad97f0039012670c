#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/Vector.h"

namespace Engine {

/// A glyph as a picture of distances to its edge, from which it is drawn sharply at any size and weight.
struct DistanceField {
    static constexpr int TexelsPerEm = 64;
    /// How far from the edge, in texels, distances still differ; also the margin around the glyph.
    static constexpr int Spread = 12;

    struct Segment {
        Vector2 From;
        Vector2 To;
    };

    /// Turns `Texels` from coverage (0 outside, 255 inside) into distances to `edges`, given in texels.
    void Measure(std::span<const Segment> edges);

    int Width = 0;
    int Height = 0;
    /// Rows from the top. Half intensity lies on the edge, and more is inside.
    std::vector<std::uint8_t> Texels;
};

}  // namespace Engine

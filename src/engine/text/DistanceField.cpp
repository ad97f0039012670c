/*
 * Turns a glyph's coverage picture into a distance field, in place. Measure has Approach lower the
 * squared distances around one edge at a time, then takes the root, signs it by the old coverage
 * and packs it into a byte. The order of the edges does not matter, since only the smallest
 * distance is kept.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Reach = DistanceField::Spread;

/// Lowers the squared distances of the texels within reach of one edge. It is the hot loop, hence the plain floats.
void Approach(const DistanceField::Segment& edge, int width, int height, float* squares) {
    const float alongX = edge.To.X - edge.From.X;
    const float alongY = edge.To.Y - edge.From.Y;
    // The lower limit keeps an edge of no length from dividing by zero; part is then 0 and the
    // distance is that to From.
    const float inverseSquare = 1.0f / std::max(alongX * alongX + alongY * alongY, 1e-6f);
    const int left = std::max(static_cast<int>(std::min(edge.From.X, edge.To.X) - Reach), 0);
    const int right = std::min(static_cast<int>(std::max(edge.From.X, edge.To.X) + Reach), width - 1);
    const int top = std::max(static_cast<int>(std::min(edge.From.Y, edge.To.Y) - Reach), 0);
    const int bottom = std::min(static_cast<int>(std::max(edge.From.Y, edge.To.Y) + Reach), height - 1);

    for (int row = top; row <= bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5f - edge.From.Y;
        float x = static_cast<float>(left) + 0.5f - edge.From.X;
        float* nearest = squares + row * width + left;
        for (int column = left; column <= right; ++column, ++nearest, x += 1.0f) {
            float part = (x * alongX + y * alongY) * inverseSquare;
            part = part < 0.0f ? 0.0f : (part > 1.0f ? 1.0f : part);
            const float awayX = x - part * alongX;
            const float awayY = y - part * alongY;
            const float square = awayX * awayX + awayY * awayY;
            if (square < *nearest) *nearest = square;
        }
    }
}

}  // namespace

void DistanceField::Measure(std::span<const Segment> edges) {
    // Starting at 144, the square of the reach, leaves texels far from every edge at the largest
    // distance.
    std::vector<float> squares(Texels.size(), Reach * Reach);
    for (const Segment& edge : edges) Approach(edge, Width, Height, squares.data());

    const float* square = squares.data();
    for (std::uint8_t& texel : Texels) {
        float distance = std::sqrt(*square++);
        // Where contours overlap an edge runs through solid ink, and must not show as a seam.
        if (texel == 255 && distance < 0.5f) distance = 0.5f;
        if (texel < 128) distance = -distance;
        // Distance 0 gives 128, 6 gives 191, and 12 gives 255.5, cut to 255; -12 gives 0.5, cut to
        // 0, so the byte cannot overflow.
        texel = static_cast<std::uint8_t>(128.0f + 127.5f * distance / Reach);
    }
}

}  // namespace Engine

#include "engine/render/MipmapChoice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The sharper of two levels is taken, unless the picture is within a rounding error of the smaller one's size.
constexpr float LevelTolerance = 0.01f;

/// A corner of a triangle, on the target and in the picture.
struct Corner {
    Corner(const ProjectedVertex& vertex, Vector2 targetSize, Vector2 pictureSize)
        : Pixel(Vector2{vertex.X, vertex.Y} / vertex.W * targetSize / 2), Texel(vertex.Uv * pictureSize) {}

    Vector2 Pixel;
    Vector2 Texel;
};

float LevelOf(const Corner& a, const Corner& b, const Corner& c) {
    const Vector2 toB = b.Pixel - a.Pixel;
    const Vector2 toC = c.Pixel - a.Pixel;
    const float area = std::abs(toB.X * toC.Y - toB.Y * toC.X);
    const Vector2 alongX = (b.Texel - a.Texel) * toC.Y - (c.Texel - a.Texel) * toB.Y;
    const Vector2 alongY = (c.Texel - a.Texel) * toB.X - (b.Texel - a.Texel) * toC.X;
    const float texelsPerPixel = std::max(alongX.Length(), alongY.Length()) / area;
    return std::isfinite(texelsPerPixel) && texelsPerPixel > 1 ? std::floor(std::log2(texelsPerPixel) + LevelTolerance)
                                                               : 0;
}

}  // namespace

void ChooseMipmaps(const BatchList& batches, Vector2 targetSize, std::vector<float>& levels) {
    const std::span<const ProjectedVertex> vertices = batches.Vertices();
    levels.assign(vertices.size(), 0);
    // Every solid triangle is among these too.
    for (const Batch& batch : batches.Blended()) {
        if (!batch.Picture) continue;
        const Vector2 size{static_cast<float>(batch.Picture->Width()), static_cast<float>(batch.Picture->Height())};
        const auto corner = [&](std::size_t i) { return Corner(vertices[batch.Corners[i]], targetSize, size); };
        for (std::size_t i = 0; i < batch.Corners.size(); i += 3) {
            const std::uint32_t last = batch.Corners[i + 2];
            if (vertices[last].Edge != ProjectedVertex::PictureEdge) continue;
            levels[last] = LevelOf(corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

}  // namespace Engine

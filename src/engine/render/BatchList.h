#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/Rect.h"

namespace Engine {

class DistanceTexture;
class Texture;

/// A vertex as the shaders take it: in clip space, with a premultiplied tint.
struct ProjectedVertex {
    // The edge also tells the shader what kind of surface this is.
    static constexpr float PlainEdge = -1;
    static constexpr float PictureEdge = 0;
    static constexpr float LowestGlyphEdge = 0.01f;

    float X, Y, Z, W;
    Vector2 Uv;
    std::array<std::uint8_t, 4> Tint;
    float Edge;
    float Greyscale;
};

/// The shader that a batch needs. The narrow ones are much cheaper to run in software.
enum class Shading { Picture, Glyphs, Plain, Mixed, Solid };

/// Triangles that go out in one draw call.
struct Batch {
    Texture* Picture = nullptr;
    DistanceTexture* Glyphs = nullptr;
    Engine::Shading Shading = Shading::Plain;
    Rect Clip;
    bool DepthTested = true;
    std::vector<std::uint32_t> Corners;

    bool HasLargeShape = false;
    std::vector<Rect> Boxes;  ///< Where its shapes lie on the target.
};

/// Sorts shapes into few batches. A shape may join an earlier batch if it overlaps nothing that came in between.
class BatchList {
public:
    struct Shape {
        Texture* Picture = nullptr;
        DistanceTexture* Glyphs = nullptr;
        bool Greyed = false;
        bool Solid = false;
        bool DepthTested = true;
        Rect Box;   ///< Around its visible pixels.
        Rect Clip;  ///< In pixels too.
    };

    void Begin(Vector2 targetSize);
    void Add(const Shape& shape, std::span<const ProjectedVertex> vertices, std::span<const std::uint16_t> corners);

    std::span<const ProjectedVertex> Vertices() const { return _vertices; }
    /// To be drawn first, writing depth; in any order.
    std::span<const Batch> Solid() const { return _solid.InUse(); }
    /// To be drawn in order. Solid shapes are here once more, for their translucent rims.
    std::span<const Batch> Blended() const { return _blended.InUse(); }

private:
    /// Batches whose buffers are used again frame after frame.
    struct Pool {
        Batch& Open(const Shape& shape, Shading shading);
        std::span<const Batch> InUse() const { return {Batches.data(), Count}; }

        std::vector<Batch> Batches;
        std::size_t Count = 0;
    };

    void AddSolid(const Shape& shape, std::span<const std::uint16_t> corners);
    void AddBlended(const Shape& shape, std::span<const std::uint16_t> corners);
    void Append(Batch& batch, const Shape& shape, std::span<const std::uint16_t> corners) const;

    float _largeArea = 0;
    std::vector<ProjectedVertex> _vertices;
    Pool _solid;
    Pool _blended;
};

}  // namespace Engine

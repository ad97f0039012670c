#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuName.h"

namespace Engine {

/// A picture to draw with. Making one is cheap: it reaches the graphics card when it is first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// For the graphics device: makes this the texture of the active unit, uploading what is due.
    virtual void Bind() = 0;

protected:
    Texture(int width, int height) : _width(width), _height(height) {}

    /// Gives the bound texture its pixels.
    static void Upload(std::span<const Bitmap> mipmaps);
    /// Gives the bound texture room for a single level.
    void Reserve(unsigned format) const;

    GpuName _name{GpuName::Kind::Texture};

private:
    int _width;
    int _height;
};

/// A picture made or fetched while the game runs, such as an avatar or a photograph.
class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(Bitmap picture);

    void Bind() override;

private:
    Bitmap _picture;
};

/// Distances to the edges of glyphs, one byte a texel, filled in piece by piece. It starts as all zeros.
class DistanceTexture final : public Texture {
public:
    /// `changePerTexel` is how much the distance, as a number from 0 to 1, changes from one texel to the next.
    DistanceTexture(int width, int height, float changePerTexel);

    float ChangePerTexel() const { return _changePerTexel; }
    /// Replaces a rectangle, given from the top left, with rows of `width` bytes.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    void Bind() override;

private:
    float _changePerTexel;
    std::vector<std::uint8_t> _texels;
    int _firstStaleRow;
    int _endOfStaleRows = 0;
};

}  // namespace Engine

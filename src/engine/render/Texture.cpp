/*
 * Moves pixels from memory to the graphics card when a texture is bound. A bitmap goes up once,
 * with its mipmaps, while a distance texture keeps its texels in memory and sends the rows changed
 * since its last bind. Upload and Reserve act on whatever texture is bound, so Bind has to bind
 * the name first.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "base/Exception.h"

namespace Engine {
namespace {

// Blending two levels would double the cost of every pixel drawn in software, so the sharper one is taken.
void SetSampling(int levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the opposite edge from bleeding in where filtering reaches past the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void Texture::Upload(std::span<const Bitmap> mipmaps) {
    const int levels = static_cast<int>(mipmaps.size());
    // The storage is immutable and sized from the first bitmap, so there must be at least one, and
    // each further one must be half the size before it, rounded down: 8 by 4, then 4 by 2, 2 by 1
    // and 1 by 1.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mipmaps[0].Width, mipmaps[0].Height);
    for (int level = 0; level < levels; ++level) {
        const Bitmap& bitmap = mipmaps[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.Bytes.data());
    }
    SetSampling(levels);
}

void Texture::Reserve(unsigned format) const {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _width, _height);
    SetSampling(1);
}

BitmapTexture::BitmapTexture(Bitmap picture) : Texture(picture.Width, picture.Height), _picture(std::move(picture)) {}

void BitmapTexture::Bind() {
    const bool isNew = !_name;
    _name.Bind();
    if (isNew) Upload(MakeMipmaps(_picture));
}

// The stale rows start as the empty range from height to 0, which any update narrows down to its
// own rows.
DistanceTexture::DistanceTexture(int width, int height, float changePerTexel)
    : Texture(width, height),
      _changePerTexel(changePerTexel),
      _texels(static_cast<std::size_t>(width) * height),
      _firstStaleRow(height) {}

void DistanceTexture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels) {
    const bool fits = std::min({x, y, width, height}) >= 0 && x + width <= Width() && y + height <= Height();
    // A longer span is accepted, and the texels beyond width times height are ignored.
    if (!fits || std::ssize(texels) < width * height)
        throw Base::ArgumentOutOfRangeException("The texels do not fit the texture");
    for (int row = 0; row < height; ++row) {
        std::copy_n(texels.data() + row * width, width, _texels.data() + (y + row) * Width() + x);
    }
    // One range covers all updates: rows 10 to 19 and then 40 to 44 make 10 to 45, with the
    // untouched rows between sent as well.
    _firstStaleRow = std::min(_firstStaleRow, y);
    _endOfStaleRows = std::max(_endOfStaleRows, y + height);
}

void DistanceTexture::Bind() {
    const bool isNew = !_name;
    _name.Bind();
    // New storage is undefined, so all rows are due, even those still zero.
    if (isNew) {
        Reserve(GL_R8);
        _firstStaleRow = 0;
        _endOfStaleRows = Height();
    }
    if (_firstStaleRow >= _endOfStaleRows) return;
    // Whole rows are sent because they lie next to each other in _texels, which a narrower
    // rectangle would not.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, Width(), _endOfStaleRows - _firstStaleRow, GL_RED,
                    GL_UNSIGNED_BYTE, _texels.data() + _firstStaleRow * Width());
    _firstStaleRow = Height();
    _endOfStaleRows = 0;
}

}  // namespace Engine

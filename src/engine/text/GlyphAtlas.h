#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/maths/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font;

/// The one texture that holds the glyphs of all labels; each is made when it is first drawn.
class GlyphAtlas {
public:
    GlyphAtlas(int width, int height);

    static GlyphAtlas& Shared();

    /// The glyph's texture coordinates, from the top left. A full atlas starts afresh, in a new generation.
    Rect Find(const Font& font, std::uint32_t glyph);
    /// Coordinates hold only for the generation that they were found in.
    int Generation() const { return _generation; }
    DistanceTexture& Texture() { return _texture; }

private:
    Rect Add(const Font& font, std::uint32_t glyph);
    void MakeRoom(int width, int height);

    DistanceTexture _texture;
    std::map<std::pair<const Font*, std::uint32_t>, Rect> _glyphs;
    int _generation = 0;
    int _nextLeft = 0;
    int _shelfTop = 0;
    int _shelfBottom = 0;
};

}  // namespace Engine

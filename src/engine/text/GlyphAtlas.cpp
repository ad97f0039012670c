/*
 * Packs glyph fields into one texture on shelves, from left to right and from the top down. Find
 * returns remembered coordinates or lets Add render the glyph, and MakeRoom moves to a new shelf
 * or empties the whole atlas. Callers must watch Generation, as emptying voids the coordinates
 * given out before.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace Engine {
namespace {

Vector2 Texels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height) : _texture(width, height, 0.5f / DistanceField::Spread) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(2048, 1024);
    return atlas;
}

Rect GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
    const auto found = _glyphs.find({&font, glyph});
    return found != _glyphs.end() ? found->second : Add(font, glyph);
}

Rect GlyphAtlas::Add(const Font& font, std::uint32_t glyph) {
    const DistanceField field = font.Render(glyph);
    // Must come before the upload, since it may move the place where the field goes.
    MakeRoom(field.Width, field.Height);
    _texture.Update(_nextLeft, _shelfTop, field.Width, field.Height, field.Texels);

    const Vector2 size = Texels(_texture.Width(), _texture.Height());
    const Vector2 corner = Texels(_nextLeft, _shelfTop);
    _nextLeft += field.Width;
    _shelfBottom = std::max(_shelfBottom, _shelfTop + field.Height);
    // A glyph without ink is remembered too, with an empty rectangle, so it is not rendered again.
    return _glyphs[{&font, glyph}] = Rect::Between(corner / size, (corner + Texels(field.Width, field.Height)) / size);
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_nextLeft + width > _texture.Width()) {
        _nextLeft = 0;
        // The new shelf starts below the tallest field of the old one.
        _shelfTop = _shelfBottom;
    }
    if (_shelfTop + height <= _texture.Height()) return;

    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(_texture.Width() * _texture.Height()));
    _texture.Update(0, 0, _texture.Width(), _texture.Height(), blank);
    _glyphs.clear();
    _nextLeft = _shelfTop = _shelfBottom = 0;
    ++_generation;
}

}  // namespace Engine

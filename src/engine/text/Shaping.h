#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/Color.h"
#include "engine/maths/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Font;

/// One glyph, picture or stretch of blank in a text that has not been broken into lines yet.
struct TextPiece {
    enum class Kind { Ink, Space, LineBreak };

    Kind Is = Kind::Ink;
    /// Where its character begins in the text, in bytes.
    std::size_t Offset = 0;
    float Size = 0;
    float Advance = 0;
    /// What it covers, from the pen on the baseline; it has no size if there is nothing to draw.
    Rect Bounds;
    bool RightToLeft = false;
    std::optional<Color> Fill;
    /// Set for a glyph.
    const Engine::Font* Font = nullptr;
    std::uint32_t Glyph = 0;
    /// Set for a picture.
    Sprite Picture;
};

/// The font of all labels.
const Font& DisplayFont();

/// Turns text into pieces in reading order. What the display font lacks is taken from the fallback font.
std::vector<TextPiece> ShapeText(std::string_view text, float size, bool readTags);

}  // namespace Engine

#pragma once

#include <span>
#include <vector>

#include "engine/text/GlyphQuad.h"
#include "engine/text/Shaping.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// A place where a caret can stand: before the character at `Offset`, halfway up its line.
struct CaretStop {
    std::size_t Offset = 0;
    Vector2 Position;
};

constexpr bool Wraps(TextFit fit) {
    return fit == TextFit::Wrap || fit == TextFit::WrapAndShrink;
}

/// Shaped text broken into lines and placed in a rectangle.
struct TextLayout {
    /// The height of a line as a multiple of the largest size in it.
    static constexpr float LineHeight = 1.15f;

    /// The room the text takes when lines break at `width`; a width of 0 sets no limit.
    static Vector2 Measure(std::span<const TextPiece> pieces, float width);

    /// `alignment` runs from (0, 0), bottom left, to (1, 1). `emptySize` is the size of a line without pieces.
    void Arrange(std::span<const TextPiece> pieces, Rect area, Vector2 alignment, TextFit fit, float emptySize);

    std::vector<GlyphQuad> Quads;
    /// In reading order. The last stands for the end of the text and has the greatest possible offset.
    std::vector<CaretStop> Stops;
    Rect Bounds;
    /// Below 1 if the text was shrunk.
    float Scale = 1;
};

}  // namespace Engine

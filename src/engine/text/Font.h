#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/maths/Rect.h"
#include "engine/text/DistanceField.h"

namespace Engine {

/// One glyph of shaped text. Lengths are in em, with y up.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    /// The index of the first character it stands for.
    std::size_t Character = 0;
    float Advance = 0;
    Vector2 Offset;
    bool RightToLeft = false;
};

/// A font file: it shapes text and makes the distance fields of its glyphs.
class Font {
public:
    /// Throws if the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t character) const;
    /// The height of capitals, in em.
    float CapHeight() const;
    /// Shapes characters of one script; the glyphs come in reading order.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    /// What the glyph's distance field covers, in em from the pen; it has no size if the glyph has no ink.
    Rect FieldBounds(std::uint32_t glyph) const;
    DistanceField Render(std::uint32_t glyph) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace Engine

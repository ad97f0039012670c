/*
 * Loads a font file, shapes text with HarfBuzz and renders glyphs as distance fields with
 * FreeType. Both work on the same face at 64 texels per em, so lengths from one fit the other.
 * Render sizes its field by FieldBounds, shifts the outline into it, lets FreeType fill in the
 * coverage and gives Measure the edges that Flattener draws from the same outline. Calls share the
 * face's glyph slot and the shaping buffer, so even const methods must not overlap on one font.
 */
#include "engine/text/Font.h"

#include <cmath>

#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/Exception.h"
#include "base/Numbers.h"

namespace Engine {
namespace {

/// FreeType and HarfBuzz count in 64ths of a texel.
constexpr int Subtexels = 64;
constexpr float UnitsPerEm = DistanceField::TexelsPerEm * Subtexels;

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

/// Collects a glyph's outline as straight segments, in texels from the top left of its field.
class Flattener {
public:
    // The outline must already be shifted so that the field's bottom left is its origin. Each
    // callback returns 0, which lets the decomposition go on.
    static std::vector<DistanceField::Segment> Flatten(FT_Outline& outline, int height) {
        const FT_Outline_Funcs steps{.move_to = MoveTo, .line_to = LineTo, .conic_to = ConicTo, .cubic_to = CubicTo};
        Flattener flattener;
        flattener._height = static_cast<float>(height);
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener._segments);
    }

private:
    // Adds no segment: FreeType ends each contour at its starting point itself, so the contours
    // come out closed.
    static int MoveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self._pen = self.Point(to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.Line(self.Point(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        // Raises the quadratic curve to the cubic one of the same shape. With the pen at 0, the
        // control at 3 and the end at 6 on one axis, the new controls are 2 and 4.
        const Vector2 pull = self.Point(control) * 2;
        self.Curve((self._pen + pull) / 3, (self.Point(to) + pull) / 3, self.Point(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.Curve(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }

    // Flips y, as FreeType counts it upwards: in a field 40 texels high, a y of 640 units is 10
    // texels up and becomes 30.
    Vector2 Point(const FT_Vector* point) const {
        return {static_cast<float>(point->x) / Subtexels, _height - static_cast<float>(point->y) / Subtexels};
    }

    void Line(Vector2 to) {
        _segments.push_back({_pen, to});
        _pen = to;
    }

    void Curve(Vector2 first, Vector2 second, Vector2 to) {
        constexpr float Tolerance = 0.06f;
        const Vector2 from = _pen;
        // The curve strays from its chords in proportion to the bend, and less with the square of
        // the step count. A bend of 1 texel gives the root of 12.5, rounded up to 4 steps; a bend
        // of 0 gives no steps, and only the last line is drawn.
        const float bend = std::max((from - 2 * first + second).Length(), (first - 2 * second + to).Length());
        const float steps = std::ceil(std::sqrt(0.75f * bend / Tolerance));
        for (float step = 1; step < steps; ++step) {
            const float t = step / steps;
            const float rest = 1 - t;
            Line(rest * rest * (rest * from + 3 * t * first) + t * t * (3 * rest * second + t * to));
        }
        // The end point is used as given, so that rounding opens no gap before the next segment.
        Line(to);
    }

    float _height = 0;
    Vector2 _pen;
    std::vector<DistanceField::Segment> _segments;
};

float Em(hb_position_t units) {
    return static_cast<float>(units) / UnitsPerEm;
}

int Texels(float em) {
    return Base::RoundToInt(em * DistanceField::TexelsPerEm);
}

}  // namespace

// Members are destroyed from the last to the first, so the face goes before the library that it
// belongs to.
struct Font::Face {
    std::unique_ptr<FT_LibraryRec_, Deleter<FT_Done_FreeType>> Library;
    std::unique_ptr<FT_FaceRec_, Deleter<FT_Done_Face>> Outlines;
    std::unique_ptr<hb_font_t, Deleter<hb_font_destroy>> Shaper;
    std::unique_ptr<hb_buffer_t, Deleter<hb_buffer_destroy>> Buffer{hb_buffer_create()};
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _face->Library.reset(library);

    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &outlines) != 0) {
        throw Base::Exception("Cannot read the font " + file.string());
    }
    _face->Outlines.reset(outlines);
    FT_Set_Pixel_Sizes(outlines, 0, DistanceField::TexelsPerEm);

    // The tables come through FreeType, which unpacks web fonts.
    const std::unique_ptr<hb_face_t, Deleter<hb_face_destroy>> tables(hb_ft_face_create_referenced(outlines));
    _face->Shaper.reset(hb_font_create(tables.get()));
    hb_font_set_scale(_face->Shaper.get(), static_cast<int>(UnitsPerEm), static_cast<int>(UnitsPerEm));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_face->Shaper.get(), character, &glyph) != 0;
}

// If the font has no H, glyph 0, which stands for missing characters, is measured instead.
float Font::CapHeight() const {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(_face->Shaper.get(), U'H', &glyph);
    hb_font_get_glyph_extents(_face->Shaper.get(), glyph, &extents);
    return Em(extents.y_bearing);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    hb_buffer_t* buffer = _face->Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < characters.size(); ++index) hb_buffer_add(buffer, characters[index], index);
    hb_buffer_guess_segment_properties(buffer);

    // Without optional ligatures a caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_face->Shaper.get(), buffer, &noLigatures, 1);
    const bool rightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    // HarfBuzz gives right-to-left glyphs in visual order; reversed, three letters come as 0, 1, 2
    // instead of 2, 1, 0.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        glyphs.push_back({.Id = infos[index].codepoint,
                          .Character = infos[index].cluster,
                          .Advance = Em(positions[index].x_advance),
                          .Offset = {Em(positions[index].x_offset), Em(positions[index].y_offset)},
                          .RightToLeft = rightToLeft});
    }
    return glyphs;
}

Rect Font::FieldBounds(std::uint32_t glyph) const {
    hb_glyph_extents_t ink{};
    if (!hb_font_get_glyph_extents(_face->Shaper.get(), glyph, &ink) || ink.width == 0 || ink.height == 0) return {};

    // Whole texels, so that the quad and the field match exactly.
    const auto below = [](hb_position_t units) { return std::floor(static_cast<float>(units) / Subtexels); };
    const Vector2 margin = Vector2::One * DistanceField::Spread;
    // HarfBuzz's height is negative when y points up, so bearing plus height is the bottom. Ink
    // from 70 to 2000 units across spans texels 1 to 32, and with the margin -11 to 44, a width of
    // 55.
    const Vector2 low = Vector2{below(ink.x_bearing), below(ink.y_bearing + ink.height)} - margin;
    const Vector2 high = Vector2{below(ink.x_bearing + ink.width) + 1, below(ink.y_bearing) + 1} + margin;
    return Rect::Between(low / DistanceField::TexelsPerEm, high / DistanceField::TexelsPerEm);
}

DistanceField Font::Render(std::uint32_t glyph) const {
    const Rect bounds = FieldBounds(glyph);
    DistanceField field{.Width = Texels(bounds.Width), .Height = Texels(bounds.Height)};
    field.Texels.resize(static_cast<std::size_t>(field.Width) * field.Height);
    // If loading fails the field keeps its size but holds zeros, which read as far outside.
    if (FT_Load_Glyph(_face->Outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return field;

    FT_Outline& outline = _face->Outlines->glyph->outline;
    // Moves the field's bottom left to the origin; a left bound of -11 texels shifts the outline
    // right by 704 units.
    FT_Outline_Translate(&outline, -Texels(bounds.X) * Subtexels, -Texels(bounds.Y) * Subtexels);
    // A positive pitch puts the top row first, which agrees with Flattener's flipped y.
    const FT_Bitmap coverage{.rows = static_cast<unsigned>(field.Height),
                             .width = static_cast<unsigned>(field.Width),
                             .pitch = field.Width,
                             .buffer = field.Texels.data(),
                             .num_grays = 256,
                             .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_face->Library.get(), &outline, &coverage);
    field.Measure(Flattener::Flatten(outline, field.Height));
    return field;
}

}  // namespace Engine

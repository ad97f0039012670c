/*
 * Parses tagged text into symbols and turns them into measured pieces, ready to be broken into
 * lines. ShapeText walks the symbols from the front: characters that share font, size and script
 * go to the font as one run, while pictures, gaps, line breaks and control characters become one
 * piece apiece. Glyph measures are in em until they are multiplied by the symbol's size here. Both
 * fonts are function statics, so a font can be recognised by its address.
 */
#include "engine/text/Shaping.h"

#include <span>
#include <string>

#include <hb.h>

#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {
namespace {

using RichText::Symbol;

/// The height of a picture among letters, and the room on each side of it, in em.
constexpr float PictureHeight = 1.1f;
constexpr float PictureMargin = 0.06f;

/// The display font is set tightly; this much more air, in em, keeps outlined letters and words apart.
constexpr float LetterAir = 0.02f;
constexpr float WordAir = 0.07f;

const Font& FallbackFont() {
    static const Font font(Assets::FontFile("fallback"));
    return font;
}

const Font& FontFor(char32_t character) {
    return DisplayFont().Has(character) ? DisplayFont() : FallbackFont();
}

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

bool IsPrintable(const Symbol& symbol) {
    return symbol.Is == Symbol::Kind::Character &&
           hb_unicode_general_category(hb_unicode_funcs_get_default(), symbol.Character) !=
               HB_UNICODE_GENERAL_CATEGORY_CONTROL;
}

/// How many symbols from the first can be shaped together: one font, one size and one script.
std::size_t RunLength(std::span<const Symbol> symbols) {
    const Symbol& first = symbols.front();
    hb_script_t script = ScriptOf(first.Character);
    std::size_t length = 1;
    for (; length < symbols.size(); ++length) {
        const Symbol& next = symbols[length];
        if (!IsPrintable(next) || next.Size != first.Size) break;
        const hb_script_t nextScript = ScriptOf(next.Character);
        if (nextScript == HB_SCRIPT_INHERITED) continue;  // An accent stays with its letter.
        if (&FontFor(next.Character) != &FontFor(first.Character)) break;
        // Punctuation and spaces mostly have the common script and fit into any run. In "(a" the
        // bracket leaves the script open and the letter settles it as Latin; a Cyrillic letter
        // after that ends the run.
        if (script == HB_SCRIPT_COMMON) script = nextScript;
        if (nextScript != script && nextScript != HB_SCRIPT_COMMON) break;
    }
    return length;
}

void AddGlyphs(std::span<const Symbol> run, std::vector<TextPiece>& pieces) {
    std::u32string characters;
    for (const Symbol& symbol : run) characters += symbol.Character;

    const Font& font = FontFor(characters.front());
    for (const ShapedGlyph& glyph : font.Shape(characters)) {
        // The shaped string has one character per symbol, so the glyph's character index also
        // finds its symbol.
        const Symbol& symbol = run[glyph.Character];
        const bool space = symbol.Character == U' ';
        // Marks without an advance get no air, so they add no width to the text.
        const bool airy = &font == &DisplayFont() && glyph.Advance > 0;
        const float air = airy ? (space ? WordAir : LetterAir) : 0;
        const Rect field = font.FieldBounds(glyph.Id);
        // Half the air goes before the ink and half after it. A letter with an advance of 0.5 em
        // at size 40 moves the pen by (0.5 + 0.02) * 40 = 20.8, and its ink shifts right by 0.4.
        const Vector2 corner = field.Min() + glyph.Offset + Vector2{air / 2, 0};
        pieces.push_back({.Is = space ? TextPiece::Kind::Space : TextPiece::Kind::Ink,
                          .Offset = symbol.Offset,
                          .Size = symbol.Size,
                          .Advance = (glyph.Advance + air) * symbol.Size,
                          .Bounds = Rect::Between(corner * symbol.Size, (corner + field.Size()) * symbol.Size),
                          .RightToLeft = glyph.RightToLeft,
                          .Fill = symbol.Fill,
                          .Font = &font,
                          .Glyph = glyph.Id});
    }
}

TextPiece PicturePiece(const Symbol& symbol) {
    TextPiece piece{.Offset = symbol.Offset, .Size = symbol.Size};
    piece.Picture = Assets::GetSprite("inline/" + std::string(symbol.Name));
    // Without a sprite the piece has no advance and no bounds, yet it keeps its offset and so its
    // caret stop.
    if (!piece.Picture) return piece;

    // The height is fixed and the width follows the sprite's proportions: 64 by 32 becomes 2.2 by
    // 1.1 em, with an advance of 2.32 em.
    const Vector2 size = piece.Picture.Size * (PictureHeight / piece.Picture.Size.Y);
    const Vector2 corner(PictureMargin, (DisplayFont().CapHeight() - size.Y) / 2);
    piece.Bounds = Rect::Between(corner * symbol.Size, (corner + size) * symbol.Size);
    piece.Advance = (size.X + 2 * PictureMargin) * symbol.Size;
    return piece;
}

/// A gap, a line break, or a control character, which takes no room.
TextPiece BlankPiece(const Symbol& symbol) {
    // A gap counts as ink, not as a space, so it offers no place to break a line and adds to the
    // width even at a line's end.
    return {.Is = symbol.Character == U'\n' ? TextPiece::Kind::LineBreak : TextPiece::Kind::Ink,
            .Offset = symbol.Offset,
            .Size = symbol.Size,
            .Advance = symbol.Width * symbol.Size};
}

}  // namespace

const Font& DisplayFont() {
    static const Font font(Assets::FontFile("display"));
    return font;
}

std::vector<TextPiece> ShapeText(std::string_view text, float size, bool readTags) {
    const std::vector<Symbol> symbols = RichText::Parse(text, size, readTags);
    std::vector<TextPiece> pieces;
    pieces.reserve(symbols.size());
    for (std::span<const Symbol> rest = symbols; !rest.empty();) {
        const Symbol& first = rest.front();
        std::size_t length = 1;
        if (IsPrintable(first)) {
            length = RunLength(rest);
            AddGlyphs(rest.first(length), pieces);
        } else {
            pieces.push_back(first.Is == Symbol::Kind::Picture ? PicturePiece(first) : BlankPiece(first));
        }
        rest = rest.subspan(length);
    }
    return pieces;
}

}  // namespace Engine

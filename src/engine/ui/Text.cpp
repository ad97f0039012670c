/*
 * Turns a string into shaped pieces, these into placed quads and those into a mesh, caching each
 * step. Setters drop the steps that their value affects, and the next draw or query rebuilds what
 * it needs through `Pieces` and `Layout`. A changed rectangle is noticed in `Layout`, which
 * compares it with the one last arranged for. Preferred sizes come from the whole pieces, even
 * while a shortened set is drawn.
 */
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

#include "base/Text.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace Engine {

/// The steps from text to triangles; each is taken only when something asks for its result.
struct Text::Cache {
    std::optional<std::vector<TextPiece>> Pieces;
    /// Used in place of the pieces while they are cut short.
    std::optional<std::vector<TextPiece>> Cut;
    TextLayout Layout;
    /// The rectangle that the layout holds for; none when it is out of date.
    std::optional<Rect> LaidOutIn;
    TextMesh Mesh;
};

Text::Text(std::string_view text, float fontSize, const TextStyle& style)
    : Graphic(false), _content(text), _fontSize(fontSize), _style(style), _cache(std::make_unique<Cache>()) {}

// Defined here because the header only declares `Cache`, and deleting it needs the full type.
Text::~Text() = default;

std::string Text::PlainText() const {
    std::string plain;
    for (const RichText::Symbol& symbol : RichText::Parse(_content, _fontSize, _readsTags)) {
        if (symbol.Is == RichText::Symbol::Kind::Character) Base::AppendCodePoint(plain, symbol.Character);
    }
    return plain;
}

Text& Text::SetFontSize(float size) {
    if (size != _fontSize) InvalidatePieces();
    _fontSize = size;
    return *this;
}

Text& Text::SetStyle(const TextStyle& style) {
    // The style plays no part in shaping or arranging, so the quads stay.
    if (style != _style) _cache->Mesh.Invalidate();
    _style = style;
    return *this;
}

Text& Text::SetAlignment(Anchor alignment) {
    _alignment = alignment;
    InvalidateQuads();
    return *this;
}

Text& Text::SetFit(TextFit fit) {
    _fit = fit;
    InvalidateQuads();
    // The fit decides what `Measure` answers, so the layouts around must ask again; the alignment
    // does not.
    InvalidateLayout();
    return *this;
}

Text& Text::SetSmallestScale(float scale) {
    _smallestScale = scale;
    InvalidateQuads();
    return *this;
}

float Text::PreferredWidth() const {
    return TextLayout::Measure(Pieces(), 0).X;
}

float Text::PreferredHeight() const {
    // A width of 0 measures the lines unbroken.
    return TextLayout::Measure(Pieces(), Wraps(_fit) ? RectTransform().Width() : 0).Y;
}

Rect Text::TextBounds() {
    return Layout().Bounds;
}

std::span<const GlyphQuad> Text::Quads() {
    return Layout().Quads;
}

void Text::InvalidateQuads() {
    _cache->LaidOutIn.reset();
}

void Text::Draw(DrawList& list, const Look& look) {
    const Engine::Color tint = Color() * look.Tint;
    if (_content.empty() || tint.A <= 0) return;
    const TextLayout& layout = Layout();
    // Must follow the call of `Layout`, which may replace or clear the cut.
    const std::span<const TextPiece> shown = _cache->Cut ? std::span<const TextPiece>(*_cache->Cut) : Pieces();
    _cache->Mesh.Draw(list, shown, layout, _style, tint);
}

std::optional<Extent> Text::Measure(Axis axis) const {
    const float preferred = axis == Axis::X ? PreferredWidth() : PreferredHeight();
    // Text that may shrink accepts any width, and so does text that wraps. Height is given up only
    // when wrapped text may shrink too.
    const bool gives = axis == Axis::X ? _fit != TextFit::Overflow : _fit == TextFit::WrapAndShrink;
    return Extent{gives ? 0 : preferred, preferred};
}

Text& Text::SetContent(std::string_view text, bool readsTags) {
    if (text == _content && readsTags == _readsTags) return *this;
    _content = text;
    _readsTags = readsTags;
    InvalidatePieces();
    return *this;
}

void Text::InvalidatePieces() {
    _cache->Pieces.reset();
    InvalidateQuads();
    InvalidateLayout();
}

std::span<const TextPiece> Text::Pieces() const {
    if (!_cache->Pieces) _cache->Pieces = ShapeText(_content, _fontSize, _readsTags);
    return *_cache->Pieces;
}

std::span<const TextPiece> Text::ShownPieces(float width) {
    using Kind = TextPiece::Kind;
    std::optional<std::vector<TextPiece>>& cut = _cache->Cut;
    cut.reset();
    const std::span<const TextPiece> pieces = Pieces();
    // The width at full size that still fits at the smallest scale: 200 wide at scale 0.5 has room
    // for 400.
    const float room = width / _smallestScale;
    if (_fit != TextFit::Shrink || _smallestScale <= 0 || width <= 0 || TextLayout::Measure(pieces, 0).X <= room) {
        return pieces;
    }

    // The longest start that fits with the ellipsis after it; a start that ends in a blank would leave a gap.
    const std::vector<TextPiece> ellipsis = ShapeText("\u2026", _fontSize, false);
    // Text wider than the room has at least one piece, so the subtraction does not wrap around.
    // Starting one short means that `pieces[kept]` exists.
    for (std::size_t kept = pieces.size() - 1;; --kept) {
        if (kept > 0 && pieces[kept - 1].Is != Kind::Ink) continue;
        cut.emplace(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(kept));
        for (TextPiece piece : ellipsis) {
            // The ellipsis takes the text offset of the first piece left out and the fill of the
            // last one kept.
            piece.Offset = pieces[kept].Offset;
            if (kept > 0) piece.Fill = pieces[kept - 1].Fill;
            cut->push_back(piece);
        }
        // With nothing kept the ellipsis stands alone, even if too wide, which also ends the loop
        // before `kept` passes below zero.
        if (kept == 0 || TextLayout::Measure(*cut, 0).X <= room) return *cut;
    }
}

const TextLayout& Text::Layout() {
    TextLayout& layout = _cache->Layout;
    const Rect area = RectTransform().LocalRect();
    if (_cache->LaidOutIn == area) return layout;

    layout.Arrange(ShownPieces(area.Width), area, Fractions(_alignment), _fit, _fontSize);
    // Recorded before `OnLaidOut`, so an override that asks for the quads or bounds gets this
    // layout instead of starting another.
    _cache->LaidOutIn = area;
    _cache->Mesh.Invalidate();
    OnLaidOut(layout.Quads, layout.Bounds);
    return layout;
}

}  // namespace Engine

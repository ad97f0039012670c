#include "engine/text/TextMesh.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float WidestOutline = 0.15f;
constexpr float TrueEdge = 0.5f;
/// How much a field's value falls over one em away from the glyph.
constexpr float FallPerEm = 0.5f * DistanceField::TexelsPerEm / DistanceField::Spread;
constexpr std::array<Vector2, 4> UnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

void DrawPicture(DrawList& list, const Sprite& picture, const GlyphQuad& quad, Color tint) {
    std::array<Vertex, 4> vertices;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        vertices[corner] = {WithZ(quad.Corners[corner]), UnitCorners[corner]};
    }
    list.AddQuads({.Picture = picture, .Tint = tint}, vertices);
}

}  // namespace

void TextMesh::Draw(DrawList& list, std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style,
                    Color tint) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (_generation != atlas.Generation()) Build(pieces, layout, style);

    // The outline lies under the fill and overlaps itself, so it has to fade sooner or fading text turns dark.
    const std::span<const Vertex> vertices = _vertices;
    list.AddGlyphs(atlas.Texture(), vertices.first(_fillStart), tint.WithAlpha(tint.A * tint.A * tint.A));
    list.AddGlyphs(atlas.Texture(), vertices.subspan(_fillStart), tint);
    for (const GlyphQuad& quad : layout.Quads) {
        if (const Sprite& picture = pieces[quad.Piece].Picture) DrawPicture(list, picture, quad, tint);
    }
}

void TextMesh::Build(std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style) {
    // Read first: should the atlas start afresh halfway, the next frame builds again.
    _generation = GlyphAtlas::Shared().Generation();
    _vertices.clear();
    // Whole coats, so that no letter's outline covers its neighbour's fill.
    if (style.Drop != 0) AddCoat(Coat::Drop, pieces, layout, style);
    if (style.OutlineWidth > 0) AddCoat(Coat::Outline, pieces, layout, style);
    _fillStart = _vertices.size();
    AddCoat(Coat::Fill, pieces, layout, style);
}

void TextMesh::AddCoat(Coat coat, std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style) {
    const float fatter = coat == Coat::Fill ? 0 : std::clamp(style.OutlineWidth, 0.0f, WidestOutline);
    for (const GlyphQuad& quad : layout.Quads) {
        const TextPiece& piece = pieces[quad.Piece];
        if (!piece.Font) continue;
        const Rect cell = GlyphAtlas::Shared().Find(*piece.Font, piece.Glyph);
        const Color color = coat == Coat::Fill ? piece.Fill.value_or(style.Fill) : style.Outline;
        const Vector2 drop{0, coat == Coat::Drop ? style.Drop * piece.Size * layout.Scale : 0};
        for (std::size_t corner = 0; corner < UnitCorners.size(); ++corner) {
            const Vector2 fromTop{UnitCorners[corner].X, 1 - UnitCorners[corner].Y};
            _vertices.push_back({.Position = WithZ(quad.Corners[corner] - drop),
                                 .Uv = cell.Min() + cell.Size() * fromTop,
                                 .Tint = color,
                                 .Edge = TrueEdge - fatter * FallPerEm});
        }
    }
}

}  // namespace Engine

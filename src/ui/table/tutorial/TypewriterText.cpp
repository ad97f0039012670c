/*
 * Hides the glyphs past the typed count by collapsing their quads to a point at each layout, which
 * a new count requests.
 */
#include "ui/table/tutorial/TypewriterText.h"

namespace Skerrow::Game::Views::Tutorial {

void TypewriterText::SetTypedCount(std::size_t count) {
    _typedCount = count;
    InvalidateQuads();
}

void TypewriterText::OnLaidOut(std::span<Engine::GlyphQuad> quads, Engine::Rect) {
    for (Engine::GlyphQuad& quad : quads) {
        if (quad.Piece >= _typedCount) quad.Corners.fill(quad.Center());
    }
}

}  // namespace Skerrow::Game::Views::Tutorial

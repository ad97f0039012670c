#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class DrawList;

/// The vertices of a laid-out text. They are made when it is first drawn, and so are its glyphs.
class TextMesh {
public:
    void Invalidate() { _generation = -1; }
    void Draw(DrawList& list, std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style,
              Color tint);

private:
    enum class Coat { Drop, Outline, Fill };

    void Build(std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style);
    void AddCoat(Coat coat, std::span<const TextPiece> pieces, const TextLayout& layout, const TextStyle& style);

    std::vector<Vertex> _vertices;
    /// Where the outline's vertices end and those of the fill begin.
    std::size_t _fillStart = 0;
    /// The atlas's generation that the vertices belong to.
    int _generation = -1;
};

}  // namespace Engine

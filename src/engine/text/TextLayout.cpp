#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "engine/text/Font.h"

namespace Engine {
namespace {

using Kind = TextPiece::Kind;

struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// Without trailing spaces.
    float Width = 0;
    float Size = 0;
    bool SplitsWord = false;
};

/// Takes pieces up to a line break, or up to the last word that fits. A word longer than a line is split.
Line TakeLine(std::span<const TextPiece> pieces, std::size_t begin, float width) {
    // Text must fit the width that was measured for it, whatever rounding did on the way.
    const float limit = width > 0 ? width * 1.0001f : std::numeric_limits<float>::infinity();
    Line line{.Begin = begin, .End = begin};
    std::optional<Line> beforeWord;
    float pen = 0;
    while (line.End < pieces.size()) {
        const TextPiece& piece = pieces[line.End];
        if (piece.Is == Kind::Ink && piece.Advance > 0 && line.Width > 0 && pen + piece.Advance > limit) {
            line.SplitsWord = true;
            return beforeWord.value_or(line);
        }
        ++line.End;
        pen += piece.Advance;
        line.Size = std::max(line.Size, piece.Size);
        if (piece.Is == Kind::LineBreak) break;
        if (piece.Is == Kind::Ink) line.Width = pen;
        if (piece.Is == Kind::Space && line.Width > 0) beforeWord = line;
    }
    return line;
}

std::vector<Line> BreakLines(std::span<const TextPiece> pieces, float width) {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < pieces.size(); next = lines.back().End) {
        lines.push_back(TakeLine(pieces, next, width));
    }
    if (!pieces.empty() && pieces.back().Is == Kind::LineBreak) {
        lines.push_back({.Begin = pieces.size(), .End = pieces.size(), .Size = pieces.back().Size});
    }
    return lines;
}

Vector2 SizeOf(std::span<const Line> lines) {
    Vector2 size;
    for (const Line& line : lines) {
        size.X = std::max(size.X, line.Width);
        size.Y += line.Size * TextLayout::LineHeight;
    }
    return size;
}

/// The largest scale, in small steps, at which the wrapped text fits with its words whole.
float ScaleToWrap(std::span<const TextPiece> pieces, Vector2 room) {
    constexpr float Smallest = 0.1f;
    constexpr float Step = 0.95f;
    float scale = 1;
    for (; scale > Smallest; scale *= Step) {
        const std::vector<Line> lines = BreakLines(pieces, room.X / scale);
        const bool fits = room.Y <= 0 || lines.size() <= 1 || SizeOf(lines).Y * scale <= room.Y * 1.0001f;
        if (fits && std::ranges::none_of(lines, &Line::SplitsWord)) break;
    }
    return scale;
}

float ScaleToFit(std::span<const TextPiece> pieces, Vector2 room, TextFit fit) {
    if (room.X <= 0) return 1;
    if (fit == TextFit::Shrink) return room.X / std::max(TextLayout::Measure(pieces, 0).X, room.X);
    return fit == TextFit::WrapAndShrink ? ScaleToWrap(pieces, room) : 1;
}

/// The line's pieces from left to right: each stretch of right-to-left words is turned round.
std::vector<std::size_t> VisualOrder(std::span<const TextPiece> pieces, const Line& line) {
    std::vector<std::size_t> order(line.End - line.Begin);
    std::iota(order.begin(), order.end(), line.Begin);
    for (auto first = order.begin(); first != order.end();) {
        auto end = first + 1;
        if (pieces[*first].RightToLeft) {
            for (auto next = end; next != order.end(); ++next) {
                if (pieces[*next].RightToLeft) {
                    end = next + 1;
                } else if (pieces[*next].Is != Kind::Space) {
                    break;
                }
            }
            std::reverse(first, end);
        }
        first = end;
    }
    return order;
}

/// Adds the line whose left end is halfway up at `start`, and returns where it ends.
Vector2 PlaceLine(TextLayout& layout, std::span<const TextPiece> pieces, const Line& line, Vector2 start) {
    // Capitals sit in the very middle of their line, so that a caption is centred on its button.
    Vector2 pen(start.X, start.Y - DisplayFont().CapHeight() * line.Size * layout.Scale / 2);
    for (const std::size_t index : VisualOrder(pieces, line)) {
        const TextPiece& piece = pieces[index];
        const Vector2 low = pen + piece.Bounds.Min() * layout.Scale;
        const Vector2 high = pen + piece.Bounds.Max() * layout.Scale;
        if (high.X > low.X)
            layout.Quads.push_back({{low, Vector2{low.X, high.Y}, high, Vector2{high.X, low.Y}}, index});

        const float advance = piece.Advance * layout.Scale;
        layout.Stops[index] = {piece.Offset, Vector2{piece.RightToLeft ? pen.X + advance : pen.X, start.Y}};
        pen.X += advance;
    }
    return {pen.X, start.Y};
}

}  // namespace

Vector2 TextLayout::Measure(std::span<const TextPiece> pieces, float width) {
    return SizeOf(BreakLines(pieces, width));
}

void TextLayout::Arrange(std::span<const TextPiece> pieces, Rect area, Vector2 alignment, TextFit fit,
                         float emptySize) {
    Scale = ScaleToFit(pieces, area.Size(), fit);
    std::vector<Line> lines = BreakLines(pieces, Wraps(fit) ? area.Width / Scale : 0);
    if (lines.empty()) lines.push_back({.Size = emptySize});

    const Vector2 size = SizeOf(lines) * Scale;
    const Vector2 corner = area.Min() + (area.Size() - size) * alignment;
    Bounds = Rect::Between(corner, corner + size);
    Quads.clear();
    Stops.resize(pieces.size() + 1);

    float top = Bounds.Max().Y;
    for (const Line& line : lines) {
        const float height = line.Size * LineHeight * Scale;
        const Vector2 start(corner.X + (size.X - line.Width * Scale) * alignment.X, top - height / 2);
        Stops.back() = {std::string::npos, PlaceLine(*this, pieces, line, start)};
        top -= height;
    }
}

}  // namespace Engine

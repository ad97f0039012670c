#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/GlyphQuad.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;
struct TextPiece;

/// A label, on a canvas or in the world. It reads the tags of `RichText`, and begins centred and shrinking to fit.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, float fontSize = 40, const TextStyle& style = {});
    ~Text() override;

    /// The text as it was set.
    const std::string& Content() const { return _content; }
    Text& SetText(std::string_view text) { return SetContent(text, true); }
    /// For outside text, such as a player's name: tags are shown instead of read.
    Text& SetLiteral(std::string_view text) { return SetContent(text, false); }
    /// The characters that are shown, without tags.
    std::string PlainText() const;

    Text& SetColor(Engine::Color color) { return static_cast<Text&>(Graphic::SetColor(color)); }

    /// The height of an em, in the units of the rectangle.
    float FontSize() const { return _fontSize; }
    Text& SetFontSize(float size);
    const TextStyle& Style() const { return _style; }
    Text& SetStyle(const TextStyle& style);
    Text& SetAlignment(Anchor alignment);
    Text& SetFit(TextFit fit);
    /// When shrinking to fit, never below this share of the size: what does not fit then is cut short and ends in an
    /// ellipsis. At 0, the default, text shrinks as far as it must.
    Text& SetSmallestScale(float scale);

    /// Without breaking or shrinking lines.
    float PreferredWidth() const;
    /// At the present width, without shrinking.
    float PreferredHeight() const;
    /// What the lines cover, in the object's own space.
    Rect TextBounds();
    /// The glyphs and pictures as they are drawn, line by line from the left.
    std::span<const GlyphQuad> Quads();

protected:
    /// Lets a subclass move the quads each time the text has been laid out.
    virtual void OnLaidOut(std::span<GlyphQuad> /*quads*/, Rect /*bounds*/) {}
    /// Has the text laid out again before it is next used.
    void InvalidateQuads();

private:
    friend class InputField;
    struct Cache;

    void Draw(DrawList& list, const Look& look) override;
    std::optional<Extent> Measure(Axis axis) const override;

    Text& SetContent(std::string_view text, bool readsTags);
    void InvalidatePieces();
    std::span<const TextPiece> Pieces() const;
    /// The pieces as they are laid out in a rectangle of that width: all of them, or those left by a cut.
    std::span<const TextPiece> ShownPieces(float width);
    const TextLayout& Layout();

    std::string _content;
    bool _readsTags = true;
    float _fontSize;
    TextStyle _style;
    Anchor _alignment = Anchor::Center;
    TextFit _fit = TextFit::Shrink;
    float _smallestScale = 0;
    std::unique_ptr<Cache> _cache;
};

}  // namespace Engine

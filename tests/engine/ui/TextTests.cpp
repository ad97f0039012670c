/*
 * Checks text from markup to glyphs: parsing of tags, line breaking, fitting into a rectangle,
 * choice of fonts and the glyph atlas. Describe writes parsed symbols back as a short string, so
 * markup cases can stand in a table. The UiText helpers set labels at size 100, where a line is
 * 115 units high, and WidthOf measures a text without a limit, so expected widths come from the
 * font itself and not from fixed numbers.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/Shaping.h"
#include "engine/ui/CanvasFixture.h"

namespace Engine {
namespace {

/// Each character, followed by its size unless that is 10, and by "*" if it is coloured.
std::string Describe(std::string_view text) {
    std::string described;
    for (const RichText::Symbol& symbol : RichText::Parse(text, 10)) {
        switch (symbol.Is) {
            case RichText::Symbol::Kind::Character: Base::AppendCodePoint(described, symbol.Character); break;
            case RichText::Symbol::Kind::Gap: described += Base::Format("[{0}]", symbol.Width); break;
            case RichText::Symbol::Kind::Picture: described += Base::Format("[{0}]", symbol.Name); break;
        }
        if (symbol.Size != 10) described += Base::ToString(symbol.Size);
        // The mark tells whether a colour was set, not which, so black from a tag counts as
        // coloured too.
        if (symbol.Fill) described += '*';
    }
    return described;
}

TEST(RichText, ReadsKnownTagsAndShowsEverythingElse) {
    // Tags nest: closing 7.5 returns to 20, and a surplus closing tag vanishes. Unknown, malformed
    // or unfinished tags appear as typed. Each invalid byte becomes one replacement character, and
    // text passed through Literal is never read as a tag.
    const std::pair<std::string, std::string> cases[] = {
        {"a<size=20>b<size=7.5>c</size>d</size>e</size>f", "ab20c7.5d20ef"},
        {"<size=20>a<color=#FF8000>b</color>c", "a20b20*c20"},
        {"1<space=0.2em><sprite name=\"Coin\">", "1[0.2][Coin]"},
        {"<b>a</b><size=><size=-1><size=nan><color=#12><sprite name=\">",
         "<b>a</b><size=><size=-1><size=nan><color=#12><sprite name=\">"},
        {"a < b <size=2", "a < b <size=2"},
        {"a\xFF\xC3", "a\uFFFD\uFFFD"},
        {"<color=#000000>" + RichText::Literal("<") + "</color>" + RichText::Literal("<size=9><<"), "<*<size=9><<"},
    };
    for (const auto& [text, described] : cases) EXPECT_EQ(Describe(text), described);
}

class UiText : public Testing::CanvasFixture {
protected:
    Text& AddText(std::string_view text, Vector2 size, TextFit fit) {
        return Ui::AddText(canvas, "Text", text, 100, {}, Place::Center(size)).SetFit(fit);
    }

    // Each call leaves its label on the canvas, which is harmless here because labels do not
    // affect each other's size.
    float WidthOf(std::string_view text) { return AddText(text, {}, TextFit::Overflow).PreferredWidth(); }
};

TEST_F(UiText, LinesBreakBetweenWordsAndWithinThemOnlyIfTheyMust) {
    // Exactly as wide as the two words, so both fit on one line, while trailing spaces beyond the
    // edge start no new line.
    const float width = WidthOf("ONE TWO");
    // The number is the height in lines of 115. An empty text has none, and a final line break
    // opens an empty line. In the last case the first line counts half and the second is as high
    // as its largest letter, twice the normal height: 0.5 + 2 = 2.5.
    const std::pair<const char*, float> cases[] = {
        {"", 0},           {"ONE TWO", 1}, {"ONE TWO    ", 1},     {"ONE TWO I", 2},
        {"ONE\n\nTWO", 3}, {"ONE\n", 2},   {"ONEONEONEONEONE", 3}, {"<size=50>ONE\nI<size=200>I", 2.5f},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_NEAR(AddText(text, {width, 0}, TextFit::Wrap).PreferredHeight(), lines * 115, 0.01f) << text;
    }
    // Not even one letter fits into a width of 1, yet each line must take one, or breaking would
    // never end.
    EXPECT_NEAR(AddText("AB", {1, 0}, TextFit::Wrap).PreferredHeight(), 2 * 115, 0.01f);
}

TEST_F(UiText, TextIsAlignedAndShrunkIntoItsRectangle) {
    const float width = WidthOf("WIN");
    Text& text = AddText("WIN", {400, 300}, TextFit::Shrink);
    EXPECT_NEAR(text.Quads()[1].Center().Y, 0, 1.5f);
    // The rectangle's top right corner is {200, 150}, so the line starts at 200 - width and its
    // bottom is at 150 - 115 = 35.
    EXPECT_THAT(text.SetAlignment(Anchor::TopRight).TextBounds(), Testing::IsRect(200 - width, 35, width, 115));
    EXPECT_NEAR(text.SetText("A VERY LONG PLAYER NAME").TextBounds().Width, 400, 0.01f);

    const Rect wrapped = text.SetFit(TextFit::WrapAndShrink).SetFontSize(300).TextBounds();
    EXPECT_LE(wrapped.Width, 400);
    // The lower bound guards against shrinking further than the 300 units of height demand.
    EXPECT_THAT(wrapped.Height, testing::AllOf(testing::Gt(220), testing::Le(300)));
}

TEST_F(UiText, TextShrinksNoFurtherThanItsSmallestScaleAndIsCutShortThere) {
    const std::string name = "WWWWWWWWWWWW";
    const float width = WidthOf(name);
    const float letter = WidthOf("W");
    const float ellipsis = WidthOf("\u2026");

    // Fitting needs a scale of 0.8, which is above the limit of 0.7, so all twelve letters stay.
    Text& shrunk = AddText(name, {width * 0.8f, 0}, TextFit::Shrink).SetSmallestScale(0.7f);
    EXPECT_EQ(shrunk.Quads().size(), name.size());
    EXPECT_NEAR(shrunk.TextBounds().Width, width * 0.8f, 0.01f);

    // Half the width would need a scale of 0.5, below the limit. At 0.7 there is room for 12 * 0.5
    // / 0.7, or about 8.6 letter widths, which the letters share with the ellipsis.
    const float room = width * 0.5f;
    Text& cut = AddText(name, {room, 0}, TextFit::Shrink).SetSmallestScale(0.7f);
    // The height of a single line grows with the scale, so dividing by 115 gives the scale that
    // was used.
    const float scale = cut.TextBounds().Height / 115;
    EXPECT_GE(scale, 0.7f);
    EXPECT_LE(cut.TextBounds().Width, room + 0.01f);
    // As many letters as there is room for at the smallest scale, and then the ellipsis.
    const std::size_t letters = cut.Quads().size() - 1;
    EXPECT_GT(((letters + 1) * letter + ellipsis) * 0.7f, room);
    const auto quadWidth = [](const GlyphQuad& quad) { return quad.Corners[2].X - quad.Corners[0].X; };
    const GlyphQuad& alone = AddText("\u2026", {}, TextFit::Overflow).Quads().front();
    EXPECT_NEAR(quadWidth(cut.Quads().back()), quadWidth(alone) * scale, 0.01f);

    // A text that fits again loses the ellipsis.
    EXPECT_EQ(cut.SetText("WIN").Quads().size(), 3u);
}

TEST_F(UiText, PicturesGapsAndForeignLettersTakeTheirPlaces) {
    // At size 100 a gap of 0.2em is 20 units wide.
    EXPECT_NEAR(WidthOf("1<space=0.2em>1"), 2 * WidthOf("1") + 20, 0.01f);
    EXPECT_GT(WidthOf("<sprite name=\"CoinIcon\">"), 80);

    const std::vector<TextPiece> pieces = ShapeText("AЖ", 10, true);
    EXPECT_EQ(pieces[0].Font, &DisplayFont());
    // The display font lacks this letter, so another font supplies it. Glyph 0 would be the box
    // for a missing character.
    EXPECT_NE(pieces[1].Font, &DisplayFont());
    EXPECT_NE(pieces[1].Glyph, 0u);

    std::vector<std::size_t> fromTheLeft;
    for (const GlyphQuad& quad : AddText("A אב ג B", {}, TextFit::Overflow).Quads()) fromTheLeft.push_back(quad.Piece);
    // Pieces are numbered in reading order, but quads run from left to right. The Hebrew run is
    // therefore reversed, with 5 before 3 and 2, and the spaces at 1, 4 and 6 have no quads.
    EXPECT_THAT(fromTheLeft, testing::ElementsAre(0, 5, 3, 2, 7));
}

TEST_F(UiText, AFullAtlasStartsAfresh) {
    // Small enough that H and N fit but W no longer does.
    GlyphAtlas atlas(160, 80);
    const auto find = [&](std::u32string_view letter) {
        return atlas.Find(DisplayFont(), DisplayFont().Shape(letter)[0].Id);
    };
    const Rect first = find(U"H");
    EXPECT_FALSE(find(U"N").Overlaps(first));
    EXPECT_EQ(find(U"H"), first);
    EXPECT_EQ(atlas.Generation(), 0);
    // With no room left the atlas empties itself and starts again at its corner. The generation
    // goes up, which tells holders of earlier rectangles that these no longer apply.
    EXPECT_EQ(find(U"W").Min(), Vector2::Zero);
    EXPECT_EQ(atlas.Generation(), 1);
}

}  // namespace
}  // namespace Engine

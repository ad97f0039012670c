/*
 * Builds small interfaces on the fixture's canvas, has the driver render them, and checks either
 * the picture or the number of draw calls. ColorsAt turns chosen canvas points into a string of
 * letters, so one comparison covers overlap, clipping, fading, fill direction or outlines. It
 * tells apart only full red, full green, half red and black, so the tests that use it keep to
 * those colours on a black background. The last test fills the screen with mixed widgets and
 * bounds the draw calls instead.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasFixture.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Ink = Color::FromHex(0x1F2547);
constexpr TextStyle Outlined{.Outline = Ink, .OutlineWidth = 0.09f, .Drop = 0.06f};

class UiDrawing : public Testing::CanvasFixture {
protected:
    /// For each point of the canvas a letter: 'r' or 'g' for full red or green, 'h' for half red, '.' for black.
    std::string ColorsAt(std::initializer_list<Vector2> points) {
        // One picture serves all the points, so the letters of a string describe the same frame.
        const Bitmap picture = driver.Screenshot();
        std::string letters;
        for (const Vector2 point : points) {
            // Y is negated because the rows of the picture count down from the top, while screen
            // points count up from the bottom. The point {0, 300} becomes Pixel(0, -300) = {270,
            // 330}, which is 150 pixels above the middle row.
            const Vector2 at = Pixel(point.X, -point.Y);
            const Bitmap::Pixel pixel = picture.At(static_cast<int>(at.X), static_cast<int>(at.Y));
            // The margins absorb rounding: red at half strength over black gives 127 or 128. A '?'
            // makes an unexpected mix show up in the failure message instead of passing for one of
            // the known colours.
            letters += pixel.G > 250                 ? 'g'
                       : pixel.R > 250               ? 'r'
                       : std::abs(pixel.R - 128) < 4 ? 'h'
                       : pixel.R + pixel.G < 4       ? '.'
                                                     : '?';
        }
        return letters;
    }
};

TEST_F(UiDrawing, LaterSiblingsCoverEarlierOnesAndGroupsClipAndFade) {
    auto& group = Ui::AddRect(canvas, "Group", Place::Center({400, 400}));
    Ui::AddImage(group, "Wide", {}, Place::Center({800, 200})).SetColor(Red);
    auto& top = Ui::AddImage(canvas, "Top", {}, Place::Center({100, 800})).SetColor(Green);
    // Wide spans x from -400 to 400, so without a clip it shows at x = 300 although the group ends
    // at 200. Top comes later among the siblings and covers it in the middle.
    EXPECT_EQ(ColorsAt({{0, 0}, {150, 0}, {300, 0}, {0, 300}}), "grrg");

    group.Object().AddComponent<RectClip>();
    group.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The clip cuts Wide off at x = 200 and the alpha halves what is left of it at x = 150. Top is
    // not inside the group, so it stays full green.
    EXPECT_EQ(ColorsAt({{0, 0}, {150, 0}, {300, 0}, {0, 300}}), "gh.g");

    // Full alpha has to return first: a half-transparent group over the green image would give a
    // mixed colour at the middle, not 'r'.
    group.Object().GetComponent<CanvasGroup>().SetAlpha(1);
    top.Transform().SetAsFirstSibling();
    EXPECT_EQ(ColorsAt({{0, 0}}), "r");
}

TEST_F(UiDrawing, AnImageFillsInItsDirection) {
    Image& image = Ui::AddImage(canvas, "Meter", {}, Place::Center({400, 400})).SetFillAmount(0.3f);
    image.SetColor(Red);
    // With 0.3 of 400 units filled, Right reaches from x = -200 to -80 and Up from y = -200 to
    // -80. The round directions start at the top and sweep 0.3 * 360 = 108 degrees, which takes in
    // the corner at 45 degrees and the point {190, -30} at about 99, but not the next corner at
    // 135.
    const std::pair<FillDirection, const char*> cases[] = {{FillDirection::Right, "...rrr"},
                                                           {FillDirection::Up, "..rr.."},
                                                           {FillDirection::Clockwise, "rr...."},
                                                           {FillDirection::Anticlockwise, "....rr"}};
    for (const auto& [direction, colors] : cases) {
        image.SetFillDirection(direction);
        EXPECT_EQ(ColorsAt({{190, 190}, {190, -30}, {150, -150}, {-150, -150}, {-190, -30}, {-190, 190}}), colors);
    }
}

TEST_F(UiDrawing, APressedButtonSinksItsCaptionWithoutMovingIt) {
    // The white tint leaves the caption full red while the button is pressed, as the letter 'r'
    // requires.
    Button& button = Ui::AddHitArea(canvas, "Button").SetLook({.Sink = 40, .PressedTint = Color::White});
    auto& caption = Ui::AddIcon(button, "Caption", {}, Place::Center({40, 40})).SetColor(Red);
    driver.Press(Pixel(0, 0));
    // Sunk by 40, the caption is drawn from y = -60 to -20, so the middle is empty. Its anchored
    // position stays zero: only the drawing shifts, not the layout.
    EXPECT_EQ(ColorsAt({{0, 0}, {0, -40}}), ".r");
    EXPECT_EQ(caption.RectTransform().AnchoredPosition(), Vector2::Zero);
}

TEST_F(UiDrawing, TheOutlineSurroundsTheFillInTheWorldToo) {
    GameObject& holder = driver.AddObject("Holder");
    holder.Transform().SetPosition(canvas.Transform().Position());
    // World text is measured in world units. Multiplying by the canvas scale makes the letter as
    // large as 1000 canvas units, so ColorsAt can probe it with canvas points.
    const float size = 1000 * canvas.Transform().LocalScale().Y;
    Text& label = Ui::AddWorldText(holder, "Label", "I", size, {.Fill = Red, .Outline = Green, .OutlineWidth = 0.1f});
    // The outline width is a share of the font size: 0.1 of 1000 is 100 units. The fill ends
    // between 330 and 370, and the outline about 100 further out, between 430 and 470.
    EXPECT_EQ(ColorsAt({{0, 0}, {0, 330}, {0, 370}, {0, 430}, {0, 470}}), "rrgg.");
    // A colour tag in the text takes precedence over the fill of the style.
    label.SetText("<color=#00FF00>I");
    EXPECT_EQ(ColorsAt({{0, 0}}), "g");
}

TEST_F(UiDrawing, AWholePanelOfImagesAndLabelsTakesFewDrawCalls) {
    camera.SetClearColor(Color::FromHex(0x54A8ED));
    Ui::AddText(canvas, "Title", "Skerrow", 240, {Color::FromHex(0xFFC531), Ink, 0.07f, 0.05f}, Place::Top(280, 20));
    Ui::AddText(canvas, "Small", "The smallest text, 30 units: 1,234,567 coins & 89 stars", 30, Outlined,
                Place::Bottom(60, 20));
    auto& panel = Ui::AddImage(canvas, "Panel", "ui/panel", Place::Fill({50, 360, 50, 110}));
    // Around centres the ribbon on the panel's top edge, so half of its 152 units stand out above
    // the panel.
    auto& ribbon = Ui::AddImage(panel, "Ribbon", "ui/ribbon-accent", Place::Around(Anchor::Top, {}, {700, 152}));
    Ui::AddText(ribbon, "Caption", "FRIENDS", 76, Outlined, Place::Fill({110, 0, 110, 30}));

    auto& body = Ui::AddColumn(panel, "Body", Place::Fill({60, 100, 60, 70}), {.Spacing = 24});
    Ui::AddParagraph(body, "Note",
                     "Win <color=#F2545B>250</color><sprite name=\"CoinIcon\"> for each friend who joins you at the "
                     "table. <size=32>Once a day.",
                     46, {.Fill = Ink}, Place::Top(0));
    InputField& field = Ui::AddInputField(body, "Field", "ui/input", Place::Top(120), {.Style = {.Fill = Ink}});
    field.SetText("merrin@example.org").Select();
    // A child placed with Fill takes the height that the note, the field and the bar leave free in
    // the column.
    ScrollView& list = Ui::AddScrollList(body, "List", Place::Fill(), {.Spacing = 12});
    // The names mix Latin, Cyrillic, Greek and Arabic letters and include one too long for its
    // row, so the draw call limit also holds with letters of several scripts and shortened text.
    for (const char* name :
         {"MERRIN", "Zoë Ångström", "Жанна Ελένη", "ليلى نور", "A NAME THAT IS FAR TOO LONG TO FIT", "G123456"}) {
        auto& row = Ui::AddImage(list.Content(), "Row", "ui/inset", Place::Top(150));
        Ui::AddText(row, "Name", name, 52, Outlined, Place::Fill({30, 0, 300, 0})).SetAlignment(Anchor::Left);
        auto& play = Ui::AddButton(row, "Play", "ui/button-go", Place::At(Anchor::Right, {-16, 0}, {250, 124}));
        Ui::AddText(play, "Caption", "PLAY", 54, Outlined, Place::Fill({20, 0, 20, 16}));
        // Looks at the first byte only, which is enough for the plain letter Z. One row of the six
        // thus shows a disabled button.
        play.SetInteractable(name[0] != 'Z');
    }
    auto& bar = Ui::AddImage(body, "Bar", "ui/progress-track", Place::Top(60));
    Ui::AddImage(bar, "Fill", "ui/progress-fill", Place::Fill(8)).SetFillAmount(0.6f);
    Ui::AddText(bar, "Count", "6/10", 40, Outlined);

    driver.StepFrames(2);
    driver.SaveScreenshot("widgets");
    EXPECT_LE(Graphics::Current().DrawCalls(), 8);
}

}  // namespace
}  // namespace Engine

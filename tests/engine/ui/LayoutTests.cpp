/*
 * Places rectangles, rows and columns on the canvas and compares the areas they cover, in units
 * from the middle of the canvas with X and Y at the bottom left corner. Placements, parents and
 * the canvas size are resolved when they are read or set, whereas rows and columns are arranged by
 * a frame of the driver or at once by RebuildLayout. The expected numbers follow from the 1080 x
 * 1920 canvas, whose top right corner is {540, 960}.
 */
#include "engine/ui/CanvasFixture.h"

namespace Engine {
namespace {

using Testing::IsRect;
using UiLayout = Testing::CanvasFixture;

TEST_F(UiLayout, PlacementsLieWhereTheySay) {
    // At puts the rectangle's own corner at the anchor: 540 - 20 - 120 = 400 and 960 - 30 - 80 =
    // 850. Around puts its middle there instead. Fill takes its margins as left, top, right,
    // bottom. PivotAt changes the pivot but must not change the covered area.
    const std::pair<Placement, Rect> cases[] = {
        {Place::Center({200, 100}, {10, 20}), {-90, -30, 200, 100}},
        {Place::At(Anchor::TopRight, {-20, -30}, {120, 80}), {400, 850, 120, 80}},
        {Place::At(Anchor::TopRight, {-20, -30}, {120, 80}).PivotAt(Anchor::Left), {400, 850, 120, 80}},
        {Place::Around(Anchor::BottomLeft, {5, 0}, {40, 40}), {-555, -980, 40, 40}},
        {Place::Fill({10, 20, 30, 40}), {-530, -920, 1040, 1860}},
        {Place::Fill({10, 20, 30, 40}).PivotAt(Anchor::Top), {-530, -920, 1040, 1860}},
        {Place::Top(100, {40, 20}), {-500, 840, 1000, 100}},
        {Place::Bottom(100, 10), {-530, -950, 1060, 100}},
        {Place::Left(100, 10), {-530, -950, 100, 1900}},
        {Place::Right(100), {440, -960, 100, 1920}},
    };
    for (const auto& [placement, rect] : cases) {
        EXPECT_THAT(Covered(Ui::AddRect(canvas, "Rect", placement)), IsRect(rect.X, rect.Y, rect.Width, rect.Height));
    }
}

TEST_F(UiLayout, ARectangleFollowsItsParentAndItsOwnTransform) {
    auto& parent = Ui::AddRect(canvas, "Parent", Place::Center({400, 400}));
    auto& corner = Ui::AddRect(parent, "Corner", Place::At(Anchor::TopRight, {-10, -10}, {50, 50}));
    auto& strip = Ui::AddRect(parent, "Strip", Place::Top(60));
    int resizes = 0;
    strip.Follow(strip.OnSizeChange, [&] { ++resizes; });

    // The local position counts from the parent's middle and the anchored one from its top right
    // corner at {200, 200}, so {180, 170} reads as {-20, -30}.
    corner.Transform().SetLocalPosition({180, 170, 0});
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{-20, -30}));
    // The parent's corner moves to {300, 100} and takes the child's pivot to {280, 70}. The strip
    // stretches from 400 to 600 units, which is its one resize.
    parent.SetSize({600, 200});
    EXPECT_THAT(Covered(corner), IsRect(230, 20, 50, 50));
    EXPECT_EQ(resizes, 1);

    // Only the right and top edges move, to 300 - 100 = 200 and 100 - 10 = 90. The left and bottom
    // edges stay.
    strip.SetOffsetMax({-100, -10});
    EXPECT_THAT(Covered(strip), IsRect(-300, 40, 500, 50));

    corner.Transform().SetParent(canvas.Transform(), Keeping::World);
    EXPECT_THAT(Covered(corner), IsRect(230, 20, 50, 50));
    corner.SetAnchoredPosition({-10, -10});
    // Keeping::Local keeps the anchored position, not the place on screen: 10 units in from the
    // parent's corner at {300, 100}.
    corner.Transform().SetParent(parent.Transform(), Keeping::Local);
    EXPECT_THAT(Covered(corner), IsRect(240, 40, 50, 50));
}

TEST_F(UiLayout, TheCanvasFillsTheViewOfAnyScreenAndCamera) {
    auto& corner = Ui::AddRect(canvas, "Corner", Place::Around(Anchor::TopRight, {}, {}));
    camera.Transform().SetPosition({3, 8, -2}).SetEulerAngles({40, 15, 0});
    // The canvas takes the smaller of the two scales, so its reference size always fits. Here that
    // is 960 / 1920 = 0.5 against 720 / 1080, giving 720 / 0.5 = 1440 units of width.
    Host::Current().Screen().Width = 720;
    driver.StepFrame();
    EXPECT_EQ(canvas.Size(), (Vector2{1440, 1920}));
    EXPECT_LT(Distance(camera.WorldToScreen(corner.WorldPoint()).Xy(), {720, 960}), 0.05f);

    // Now the width decides: 405 / 1080 = 0.375, so the height grows to 960 / 0.375 = 2560. A
    // match of 1 goes by the height instead and applies without another frame.
    Host::Current().Screen().Width = 405;
    driver.StepFrame();
    EXPECT_EQ(canvas.Size(), (Vector2{1080, 2560}));
    EXPECT_EQ(canvas.SetMatch(1).Size(), (Vector2{810, 1920}));
}

TEST_F(UiLayout, ARowSharesSpareRoomAndGivesUpPreferredSizesFirst) {
    auto& row =
        Ui::AddRow(canvas, "Row", Place::Center({600, 200}), {.Spacing = 10, .Padding = 20, .Alignment = Anchor::Top});
    auto& fixed = Ui::AddRect(row, "Fixed", Place::Sized({100, 50}));
    auto& soft = Ui::AddRect(row, "Soft", Place::Sized({0, 50}));
    soft.Object().AddComponent<LayoutItem>().SetWidth({.Min = 40, .Preferred = 140, .Flexible = 3});
    auto& filler = Ui::AddRect(row, "Filler", Place::Fill());
    auto& background = Ui::AddRect(row, "Background");
    background.Object().AddComponent<LayoutItem>().SetIgnored(true);
    Ui::AddRect(row, "Hidden", Place::Sized({500, 500})).Object().SetActive(false);

    driver.StepFrame();
    EXPECT_THAT(Covered(fixed), IsRect(-280, 30, 100, 50));
    // Padding, two gaps, Fixed and the preferred 140 leave 600 - 40 - 20 - 100 - 140 = 300 units.
    // Soft takes three parts of four, 225, and Filler the remaining 75.
    EXPECT_THAT(Covered(soft), IsRect(-170, 30, 365, 50));
    EXPECT_THAT(Covered(filler), IsRect(205, -80, 75, 160));
    // An ignored child takes no share and no gap and covers the whole row, padding included. The
    // inactive one takes no room either.
    EXPECT_THAT(Covered(background), IsRect(-300, -100, 600, 200));

    // Inside the padding 210 units remain. Fixed keeps its 100 and the gaps 20, so Soft shrinks to
    // 90, between its minimum of 40 and its preferred 140, and nothing is left for Filler.
    row.RectTransform().SetWidth(250);
    driver.StepFrame();
    EXPECT_EQ(fixed.Width(), 100);
    EXPECT_EQ(soft.Width(), 90);
}

TEST_F(UiLayout, NestedGroupsFitWrappedTextAtOnceEvenWhileInactive) {
    auto& bubble = Ui::AddColumn(canvas, "Bubble", Place::Center({300, 0}), {.Padding = 25, .FitsHeight = true});
    auto& inner = Ui::AddColumn(bubble, "Inner", Place::Sized(), {.Spacing = 8});
    auto& text = Ui::AddParagraph(inner, "Text", "ONE", 80, {}, Place::Sized());
    Ui::AddRect(inner, "Button", Place::Sized({100, 60}));
    bubble.Object().SetActive(false);

    text.SetText("THREE LONG LINES");
    // Rebuilding the inner group must reach the outer one too, since its height depends on the
    // text. No frame is stepped, so the result has to be there when the call returns.
    inner.RectTransform().RebuildLayout();
    EXPECT_FLOAT_EQ(text.RectTransform().Width(), 250);
    // At size 80 a line is 92 units high, and the text wraps into three lines within 300 - 2 * 25
    // = 250 units.
    EXPECT_NEAR(bubble.RectTransform().Height(), 25 + 3 * 92 + 8 + 60 + 25, 0.01f);
}

TEST_F(UiLayout, AColumnFollowsItsChildrenButLeavesAnAnimatedOneAlone) {
    auto& column =
        Ui::AddColumn(canvas, "Column", Place::Center({100, 400}), {.Alignment = Anchor::Top, .Reversed = true});
    auto& first = Ui::AddRect(column, "First", Place::Sized({100, 100}));
    auto& second = Ui::AddRect(column, "Second", Place::Sized({100, 40}));
    driver.StepFrame();
    // Reversed order puts Second at the top, from 200 down to 160, and First below it.
    EXPECT_THAT(Covered(first), IsRect(-50, 60, 100, 100));

    first.SetAnchoredPosition(first.AnchoredPosition() + Vector2{30, 0});
    // A change elsewhere on the canvas must not make the column arrange its children again, or it
    // would undo the shift of 30.
    Ui::AddText(canvas, "Elsewhere", "12", 40, {});
    driver.StepFrame();
    EXPECT_THAT(Covered(first), IsRect(-20, 60, 100, 100));

    second.Object().Destroy();
    driver.StepFrames(2);
    // First moves up by the 40 units that Second gave up but keeps its sideways shift. Only the
    // explicit rebuild below puts it back to x = -50.
    EXPECT_THAT(Covered(first), IsRect(-20, 100, 100, 100));
    column.RectTransform().RebuildLayout();
    EXPECT_THAT(Covered(first), IsRect(-50, 100, 100, 100));
}

}  // namespace
}  // namespace Engine

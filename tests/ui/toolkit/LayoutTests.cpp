/*
 * Checks the layout helpers by the positions they produce, with expected values worked out by
 * hand. The radial tests go from the plain calculation to a list and then to a behaviour that
 * places siblings, and each relies on the same spacing rule. The scroll snap tests run once for
 * each axis and drive real drags. The rest cover scroll resets, canvas and notch adapters, objects
 * held in the camera's view and an inverted column. Most changes need a frame or two before they
 * can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/layout/Billboard.h"
#include "ui/toolkit/layout/CanvasUtilities.h"
#include "ui/toolkit/layout/InvertedOrderVerticalLayoutGroup.h"
#include "ui/toolkit/layout/ScrollSnap.h"
#include "ui/toolkit/layout/ScrollUtils.h"
#include "ui/toolkit/layout/ViewportAdapter.h"
#include "ui/toolkit/radial/RadialBehaviours.h"

namespace Skerrow::Game {
namespace {

using Engine::Vector3;
using Testing::IsAt;
namespace Place = Engine::Place;

using LayoutTest = Testing::ToolkitFixture;

// Slots divide the angle into one part more than there are slots, centred on the middle. With 30
// degrees and 3 slots the step is 30 / 4 = 7.5, so they lie at -7.5, 0 and 7.5. A limit of 1 at
// radius 10 is about 5.73 degrees and narrows the step, a limit of 2 is wider than 7.5 and changes
// nothing, and 0 means no limit. A negative angle reverses the order.
TEST(RadialPlacerTest, SpreadsSlotsEvenlyUpToTheSpacingLimit) {
    struct Case {
        float Angle, Limit;
        int Index, Count;
        float Degrees;
    };
    for (const Case& each : {Case{30, 0, 0, 3, -7.5f},
                             {30, 0, 2, 3, 7.5f},
                             {30, 1, 2, 3, 5.73f},
                             {30, 2, 2, 3, 7.5f},
                             {-30, 1, 2, 3, -5.73f},
                             {30, 1, 0, 1, 0},
                             {0, 1, 4, 5, 0}}) {
        const RadialPlacer placer{
            .Radius = 10, .Angle = each.Angle, .Position = {1, 2, 3}, .MaxInterDistance = each.Limit};
        const PositionAnglePair slot = placer.GetSlotPosAndAngle(each.Index, each.Count);
        const float radians = Engine::ToRadians(each.Degrees);
        // The placer's position is the top of the circle, not its centre. With radius 10 and a
        // height of 2 the centre lies at -8, and a slot at 0 degrees falls exactly on the given
        // position.
        EXPECT_THAT(slot.Position, IsAt(1 + 10 * std::sin(radians), 10 * std::cos(radians) - 8, 3));
        EXPECT_THAT(slot.Position - slot.Rotation * Vector3::Up * 10, IsAt(1, -8, 3))
            << "must point away from the centre";
    }
}

TEST_F(LayoutTest, ARadialListRearrangesItselfAsItChanges) {
    RadiallyPlacedList<Engine::Handle<RadialPlacementTransform>> list;
    // Two slots in 180 degrees lie at -30 and 30. At radius 2 that gives 1 to each side and 2 *
    // cos(30) - 2 = -0.268 in height, which the turn by 90 degrees about X lays along Z.
    list.RadialPlacer = {.Radius = 2, .Angle = 180, .Rotation = Engine::Quaternion::Euler(90, 0, 0)};
    auto& first = AddComponent<RadialPlacementTransform>();
    auto& second = AddComponent<RadialPlacementTransform>();

    list.Add(first);
    list.Add(second);
    EXPECT_THAT(first.Transform().Position(), IsAt(-1, 0, -0.268));
    list.ChangeIndex(first, 1);
    EXPECT_THAT(first.Transform().Position(), IsAt(1, 0, -0.268));
    EXPECT_TRUE(list.Remove(second));
    EXPECT_FALSE(list.Remove(second));
    // The one that is left moves to the middle without being asked. A second removal of the same
    // item reports false, while an index past the end throws.
    EXPECT_THAT(first.Transform().Position(), IsAt(0, 0, 0));
    EXPECT_THROW(list.RemoveAt(1), Base::ArgumentOutOfRangeException);
}

// Keeps the last state that the scroll snap told it, so that a test can read it.
struct Page : Engine::Component, IScrollSnapElement {
    Engine::Transform& ElementTransform() const override { return Transform(); }
    void SetActive(bool active) override { Active = active; }
    void SetInProximity(bool inProximity) override { Near = inProximity; }

    bool Active = false;
    bool Near = false;
};

struct ScrollSnapTest : Testing::ToolkitFixture, testing::WithParamInterface<bool> {
    ScrollSnapTest() {
        for (Page*& page : pages) snap.Add(*(page = &AddComponent<Page>()));
    }

    /// A point so many shares of the view from the middle, towards where a swipe to later pages ends.
    Engine::Vector2 Onwards(float along, float across = 0) const {
        // Later pages are reached by swiping left on the horizontal axis and up on the vertical
        // one, so the same shares serve for both.
        const Engine::Vector2 shift = GetParam() ? Engine::Vector2{across, along} : Engine::Vector2{-along, across};
        return Camera.ViewportToScreen(Engine::Vector2{0.5f, 0.5f} + shift);
    }

    // Makes one whole swipe and waits for it to settle. Whichever page is then current must lie at
    // the origin, so a swipe that turns nothing also has to spring back.
    int PageAfterSwipe(float along, float across = 0) {
        Drag(Onwards(0), Onwards(along, across));
        StepSeconds(0.6);
        EXPECT_THAT(pages[snap.CurrentIndex()]->Transform().Position(), IsAt(0, 0, 0));
        return snap.CurrentIndex();
    }

    // Must be declared before the scroll snap, which takes it while the members are being
    // initialised.
    Engine::Transform& content = AddObject().Transform();
    ScrollSnap& snap = AddComponent<ScrollSnap>(ScrollSnap::Layout{content, 4, GetParam()});
    std::array<Page*, 3> pages{};
};

TEST_P(ScrollSnapTest, TurnsOnePageForASwipeThatIsLongEnoughAndAlongItsAxis) {
    // A share of 0.04 is too short and 0.05 is enough. A swipe of 0.2 along and 0.3 across goes
    // mostly the wrong way, and swiping back from the first page has nowhere to go.
    EXPECT_EQ(PageAfterSwipe(0.04f), 0);
    EXPECT_EQ(PageAfterSwipe(0.2f, 0.3f), 0);
    EXPECT_EQ(PageAfterSwipe(-0.4f), 0);
    EXPECT_FALSE(pages[2]->Near);

    EXPECT_EQ(PageAfterSwipe(0.05f), 1);
    EXPECT_TRUE(pages[1]->Active && pages[2]->Near && !pages[0]->Active);
    // However long the swipe, it turns one page, and at the last page it turns none.
    EXPECT_EQ(PageAfterSwipe(0.45f), 2);
    EXPECT_EQ(PageAfterSwipe(0.45f), 2);
    EXPECT_EQ(PageAfterSwipe(-0.45f), 1);

    snap.SetInputLock(true);
    EXPECT_EQ(PageAfterSwipe(0.45f), 1);
}

TEST_P(ScrollSnapTest, ResistsBeingPulledPastItsEnds) {
    Press(Onwards(0));
    MoveTo(Onwards(0.25f));
    // Towards the next page the content follows the pointer in full. The same distance past the
    // first page moves it only a third as far, 0.5 instead of 1.5. Lengths are compared so that
    // the axis does not matter.
    EXPECT_NEAR(content.LocalPosition().Length(), 1.5f, 0.01);
    MoveTo(Onwards(-0.25f));
    EXPECT_NEAR(content.LocalPosition().Length(), 0.5f, 0.01);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, ScrollSnapTest, testing::Bool());

TEST_F(LayoutTest, OnlyTheLaterOfTwoListsIsReset) {
    const auto addScrolledList = [&]() -> Engine::ScrollView& {
        Engine::ScrollView& list = Engine::Ui::AddScrollList(Canvas, "List", Place::Center({500, 500}));
        Engine::Ui::AddRect(list.Content(), "Row", Place::Sized({500, 2000}));
        StepFrame();
        // The row is 1500 units taller than the view, so 300 is a place where the list can rest,
        // and only a reset brings it back to 0.
        list.Content().SetAnchoredPosition({0, 300});
        return list;
    };
    Engine::ScrollView& earlier = addScrolledList();
    Engine::ScrollView& later = addScrolledList();

    // Both resets are asked for within one frame. The second call takes the place of the first, so
    // the earlier list stays where it was.
    ScrollUtils::StopAndResetScroll(earlier);
    ScrollUtils::StopAndResetScroll(later);
    StepFrames(2);
    EXPECT_FLOAT_EQ(earlier.Content().AnchoredPosition().Y, 300);
    EXPECT_FLOAT_EQ(later.Content().AnchoredPosition().Y, 0);
}

TEST_F(LayoutTest, ACanvasKeepsItsHeightUnlessTheScreenIsTooNarrow) {
    Canvas.Object().AddComponent<HeightCanvasMinWidthAdapter>(1000.0f);
    Host().Screen().Width = 720;
    StepFrames(2);
    EXPECT_NEAR(Canvas.Size().Y, 1920, 0.1);

    // The narrower screen would leave less than 1000 units of width at the full height, so now the
    // width is kept and the height gives way.
    Host().Screen().Width = 420;
    StepFrames(2);
    EXPECT_NEAR(Canvas.Size().X, 1000, 10);
}

TEST_F(LayoutTest, OnlyANotchTallerThanTheAllowancePushesTheTopDown) {
    Host().Screen().TopInset = 30;
    // Each call adds a rect of its own, so the first adapter has no part in the second result.
    const auto topAfter = [&](float allowance) {
        Engine::RectTransform& rect = Engine::Ui::AddRect(Canvas, "Hud", Place::Fill(10));
        rect.Object().AddComponent<NotchAdapter>(allowance);
        StepFrame();
        return rect.OffsetMax().Y;
    };
    // The rect's own margin of 10 gives -10 when nothing is pushed. With the smaller allowance the
    // top comes 40 units lower.
    EXPECT_NEAR(topAfter(80), -10, 0.01);
    EXPECT_NEAR(topAfter(20), -50, 0.01);
}

TEST_F(LayoutTest, ASetOfSiblingsIsSpreadInItsParentsSpace) {
    Engine::GameObject& parent = AddObject();
    parent.Transform().SetPosition({100, 0, 0});
    Engine::Transform& left = parent.AddChild("Left").Transform();
    Engine::Transform& right = parent.AddChild("Right").Transform();
    Engine::GameObject& arc = parent.AddChild("Arc");
    arc.Transform().SetLocalPosition({0, 5, 0});

    const std::vector<Engine::Handle<Engine::Transform>> siblings{left, right};
    // Angle 180 and radius 2 put the two at -30 and 30 degrees around the arc's place in the
    // parent. That gives 100 - 1 and 100 + 1 across, and 5 + 2 * cos(30) - 2 = 4.73 in height.
    arc.AddComponent<RadiallyPlacedTransformListBehaviour>(siblings, 180.0f, 2.0f).Refresh();
    EXPECT_THAT(left.Position(), IsAt(99, 4.73, 0));
    EXPECT_THAT(right.Position(), IsAt(101, 4.73, 0));
}

TEST_F(LayoutTest, AnObjectKeepsItsPlaceInTheViewAndFacesTheCamera) {
    Engine::GameObject& sign = AddComponent<ViewportAdapter>(Vector3{0.5f, 0.5f, 4}, Vector3::Up).Object();
    sign.AddComponent<Billboard>();
    // The camera moves while the object is off, so its place must be worked out anew once it is
    // active again.
    sign.SetActive(false);
    Camera.Transform().SetPosition({1, 0, 0}).SetEulerAngles({0, 90, 0});

    sign.SetActive(true);
    StepFrames(2);
    // The camera at 1 looks along X, so 4 units ahead is 5, and the offset adds 1 upwards. The
    // object faces the way the camera looks.
    EXPECT_THAT(sign.Transform().Position(), IsAt(5, 1, 0));
    EXPECT_THAT(sign.Transform().Forward(), IsAt(1, 0, 0));
}

TEST_F(LayoutTest, AnInvertedColumnHasItsLastChildAtTheTop) {
    auto& column = Engine::Ui::AddRect(Canvas, "Column");
    column.Object().AddComponent<InvertedOrderVerticalLayoutGroup>();
    const auto& first = Engine::Ui::AddRect(column, "First", Place::Sized({100, 100}));
    const auto& last = Engine::Ui::AddRect(column, "Last", Place::Sized({100, 100}));
    StepFrame();
    // Each child is 100 high and there is no gap, so the last one lies exactly one height above
    // the first.
    EXPECT_FLOAT_EQ(last.AnchoredPosition().Y - first.AnchoredPosition().Y, 100);
}

}  // namespace
}  // namespace Skerrow::Game

/*
 * Covers one tooltip from placing to closing. Show takes a request with text, a point in the world
 * and closing rules, turns the bubble towards the middle of the screen and starts its time.
 * Presses elsewhere then close it or not, depending on the request and on how long it has been
 * open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/tooltips/TooltipSource.h"

namespace Skerrow::Game {
namespace {

namespace Place = Engine::Place;

struct TooltipTest : Testing::ToolkitFixture {
    bool IsOpen() const { return tooltip.Object().IsActive(); }
    // A point 0.4 of the way up the screen and 5 units in front of the camera, with x as the share
    // of the width.
    Engine::Vector3 ViewPoint(float x) const { return Camera.ViewportToWorld({x, 0.4f, 5}); }

    TooltipBehaviour& tooltip = AddWidget(
        "Tooltip", Place::Center({600, 200}).PivotAt({0.2f, 0}), [](Engine::GameObject& root) -> auto& {
            Engine::Image& bubble = Engine::Ui::AddImage(root, "Bubble", {});
            // The text sits beside the bubble and not inside it, so mirroring the bubble does not
            // mirror the letters.
            Engine::Text& text = Engine::Ui::AddText(root, "Text", "", 40, {}, Place::Center({500, 100}));
            return root.AddComponent<TooltipBehaviour>(bubble.Transform(), text, 2.0f);
        });
};

TEST_F(TooltipTest, PointsAtTheWorldAndReachesTowardsTheMiddle) {
    const auto& rect = Engine::RectTransform::Of(tooltip.Object());
    EXPECT_FALSE(IsOpen());

    tooltip.Show(this, {.Text = "RIGHT", .Position = ViewPoint(0.9f), .VerticalFlip = true});
    // The point is on the right, so the pivot is mirrored from 0.2 to 0.8 and the bubble reaches
    // left. The vertical flip moves it from 0 to 1.
    EXPECT_THAT(WithZ(rect.Pivot()), Testing::IsAt(0.8, 1, 0));
    EXPECT_THAT(Get("Bubble").Transform().LocalScale(), Testing::IsAt(-1, -1, 1));

    tooltip.Show(this, {.Position = ViewPoint(0.1f), .Offset = {0, 20}});
    EXPECT_THAT(WithZ(rect.Pivot()), Testing::IsAt(0.2, 0, 0));
    EXPECT_THAT(Get("Bubble").Transform().LocalScale(), Testing::IsAt(1, 1, 1));
    // On a screen of 540 x 960 pixels, 0.1 of the width is 54 and 0.4 of the height is 384. The
    // offset of 20 units adds 10 pixels, giving 394.
    EXPECT_THAT(WithZ(Camera.WorldToScreen(tooltip.Transform().Position()).Xy()), Testing::IsAt(54, 394, 0));
    StepSeconds(0.5);
    // The second request had no text, so the earlier one stays.
    EXPECT_TRUE(FindText("RIGHT"));
}

TEST_F(TooltipTest, ASourceKeepsItOpenForItsTimeAndCanProlongIt) {
    Project().Bind(tooltip);
    AddWidget(
        "Help", Place::Center({200, 200}), [](Engine::GameObject & root) -> auto& {
            root.AddComponent<Engine::Image>();
            root.AddComponent<Engine::Button>();
            return root.AddComponent<ButtonTooltipSource>(TooltipSource::Content{.Text = "HELP"});
        });

    Tap("Help");
    StepSeconds(2);
    TapAt({5, 5});
    Tap("Help");
    // That is 3.9 seconds after the first tap but 1.9 after the second, so the second tap must
    // have renewed the time. The press in between closed nothing.
    StepSeconds(1.9);
    EXPECT_TRUE(FindText("HELP"));
    StepSeconds(0.7);
    EXPECT_FALSE(IsOpen());
}

TEST_F(TooltipTest, APressClosesItWhenItHasNoTimerOrAllowsThat) {
    const auto isOpenAfterPress = [&](const TooltipRequest& request, double wait) {
        // Clears what the previous case left open, so that each case starts from a closed tooltip.
        tooltip.Hide();
        tooltip.Show(this, request);
        StepSeconds(wait);
        TapAt({5, 5});
        StepSeconds(0.6);
        return IsOpen();
    };
    // With a duration of 0 there is no timer and a press has to close it, but one after just 0.1
    // seconds is ignored. Allowing a click anywhere lifts that delay.
    EXPECT_TRUE(isOpenAfterPress({.OverrideDuration = 0}, 0.1));
    EXPECT_FALSE(isOpenAfterPress({.OverrideDuration = 0}, 5));
    EXPECT_FALSE(isOpenAfterPress({.CanCloseClickAnywhere = true}, 0.1));
}

TEST_F(TooltipTest, OutlivesThePressThatOpensIt) {
    const Engine::Button& deck = Engine::Ui::AddHitArea(Canvas, "Deck");
    // Opens while the press is still going on. The same press must not count as the click that
    // closes it.
    tooltip.Follow(deck.OnDown, [&] { tooltip.Show(this, {.CanCloseClickAnywhere = true}); });
    Tap("Deck");
    StepSeconds(1);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace Skerrow::Game

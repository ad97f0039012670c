/*
 * Sends presses, drags and wheel turns to widgets and checks which of them react and in what
 * order. AddButton makes a button that appends its name to clicks, and some tests add their own
 * words for other events. ClickAt taps a canvas point and returns the gathered string while
 * emptying it, so each check starts afresh. A press goes to the topmost graphic that blocks the
 * pointer, and the widget that owns it decides what follows.
 */
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/UiInput.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiPointer : public Testing::CanvasFixture {
protected:
    /// Its clicks are noted by its name.
    Button& AddButton(Ui::Parent parent, const std::string& name, const Placement& placement) {
        Button& button = Ui::AddButton(parent, name, {}, placement);
        button.Follow(button.OnClick, [this, name] { clicks += name; });
        return button;
    }

    std::string ClickAt(float x, float y) {
        driver.TapAt(Pixel(x, y));
        // Whatever earlier presses left in clicks is returned along with this tap.
        return std::exchange(clicks, "");
    }

    std::string clicks;
};

TEST_F(UiPointer, AQuickClickTakesTwoFramesAndKeepsItsPositions) {
    // All five events arrive before the first frame. The release must wait for the second one,
    // otherwise code that polls once per frame would miss the press. The moves keep their order
    // too, so each frame reports the position at its own event.
    Input::MovePointer({10, 10});
    Input::PressPointer();
    Input::MovePointer({20, 20});
    Input::ReleasePointer();
    Input::MovePointer({30, 30});

    std::vector<std::tuple<bool, bool, int, float>> frames;
    for (int frame = 0; frame < 3; ++frame) {
        driver.StepFrame();
        frames.emplace_back(Input::PointerDown(), Input::PointerUp(), Input::TouchCount(), Input::PointerPosition().X);
    }
    EXPECT_THAT(frames, ElementsAre(std::tuple(true, false, 1, 10), std::tuple(false, true, 1, 20),
                                    std::tuple(false, false, 0, 30)));
}

TEST_F(UiPointer, TheTopmostBlockingGraphicDecides) {
    AddButton(canvas, "back", Place::Fill());
    Button& front = AddButton(canvas, "front", Place::Center({400, 100}));
    // Tab lies outside the button's own area but is its child, so a click on it counts as a click
    // on the button.
    Ui::AddImage(front, "Tab", {}, Place::Center({50, 50}, {0, 300}));
    // A label does not block the pointer, so clicks pass through to what lies below.
    Ui::AddText(canvas, "Label", "OVER ALL", 80, {});
    EXPECT_EQ(ClickAt(180, 0), "front");
    EXPECT_EQ(ClickAt(0, 300), "front");

    // Turned by 90 degrees, the button reaches 50 units sideways and 200 up and down. Mirroring
    // and a flat z scale must not stop it from being hit.
    front.Transform().SetLocalEulerAngles({0, 0, 90}).SetLocalScale({-1, 1, 0});
    EXPECT_EQ(ClickAt(180, 0), "back");
    EXPECT_EQ(ClickAt(0, 180), "front");
    // A button scaled to nothing covers no point, even at its own middle.
    front.Transform().SetLocalScale(Vector3::Zero);
    EXPECT_EQ(ClickAt(0, 0), "back");
    front.Transform().SetLocalEulerAngles({}).SetLocalScale(Vector3::One);

    // The clip cuts off Tab at y = 300 for the pointer as well as for the eye.
    front.Object().AddComponent<RectClip>();
    EXPECT_EQ(ClickAt(0, 300), "back");
    front.Object().AddComponent<CanvasGroup>().SetBlocksPointer(false);
    EXPECT_EQ(ClickAt(0, 0), "back");

    Canvas& other = Ui::AddCanvas(driver.AddObject("Other"), "Canvas", camera);
    AddButton(other, "other", Place::Fill());
    // Of two canvases with the same sorting order the later one is on top. A lower order puts it
    // beneath.
    EXPECT_EQ(ClickAt(0, 0), "other");
    other.SetSortingOrder(-1);
    EXPECT_EQ(ClickAt(0, 0), "back");
}

TEST_F(UiPointer, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
    AddButton(canvas, "back", Place::Center({800, 800}));
    Button& button = AddButton(canvas, "click", Place::Center({200, 200}));
    button.Follow(button.OnDown, [&] { clicks += "down "; });
    button.Follow(button.OnUp, [&] { clicks += "up "; });
    EXPECT_EQ(ClickAt(0, 0), "down up click");

    // The release at x = 300 is outside the button but over "back". Neither clicks, because a
    // click needs the press and the release on the same button.
    driver.Drag(Pixel(0, 0), Pixel(300, 0));
    EXPECT_EQ(std::exchange(clicks, ""), "down up ");

    driver.Press(Pixel(0, 0));
    // Disabling in mid-press still yields "up" but no click. The string below holds this press and
    // the following tap, which adds nothing: the disabled button is silent yet still shields
    // "back".
    button.SetInteractable(false);
    driver.Release();
    EXPECT_EQ(ClickAt(0, 0), "down up ");
    button.SetInteractable(true).SetEnabled(false);
    EXPECT_EQ(ClickAt(0, 0), "");
    EXPECT_EQ(UiInput::Selected(), &button);
    // This point lies above the 400 units that "back" reaches, so the tap hits nothing and clears
    // the selection.
    ClickAt(0, 900);
    EXPECT_EQ(UiInput::Selected(), nullptr);
}

TEST_F(UiPointer, TheClickThatRemovesAPanelDoesNotFallThroughIt) {
    Button& close = Ui::AddHitArea(canvas, "Close");
    close.Follow(close.OnClick, [&] { close.Object().DestroyNow(); });
    driver.Press(Pixel(0, 0));
    // One single frame is stepped so that the question below is asked in the frame of the release.
    // The touch still counts as over the interface although its button is gone, which keeps the
    // same click from reaching the game behind it.
    Input::ReleasePointer();
    driver.StepFrame();
    EXPECT_EQ(driver.Find("Close"), nullptr);
    EXPECT_TRUE(UiInput::IsTouchOverUi());
    driver.Press(Pixel(0, 0));
    EXPECT_FALSE(UiInput::IsTouchOverUi());
}

TEST_F(UiPointer, AToggleFlipsAndShowsItsMark) {
    Toggle& toggle = Ui::AddToggle(canvas, "Toggle", {}, {}, Place::Center({100, 100}));
    toggle.Follow(toggle.OnValueChanged, [&](bool on) { clicks += on ? "on" : "off"; });
    EXPECT_EQ(ClickAt(0, 0), "on");
    EXPECT_NE(driver.Find("Mark"), nullptr);
    // The silent setter raises no event, and setting the value it already has raises none either,
    // so clicks stays empty.
    toggle.SetOnSilently(false).SetOn(false);
    EXPECT_EQ(driver.Find("Mark"), nullptr);
    EXPECT_EQ(clicks, "");
}

TEST_F(UiPointer, AListScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
    ScrollView& list = Ui::AddScrollList(canvas, "List", Place::Center({600, 600}));
    for (int row = 0; row < 30; ++row) AddButton(list.Content(), std::to_string(row), Place::Top(100));
    const auto offset = [&] { return list.Content().AnchoredPosition().Y; };
    driver.StepFrame();
    // The list's top is at y = 300 and rows are 100 high, so row 1 spans 200 to 100. The next tap
    // is below the window, where a row lies but is clipped.
    EXPECT_EQ(ClickAt(0, 150), "1");
    EXPECT_EQ(ClickAt(0, -350), "");

    driver.Drag(Pixel(0, -200), Pixel(0, 200));
    EXPECT_EQ(clicks, "");
    driver.StepFrames(10);
    // The drag itself accounts for 400 units, so anything above 500 comes from coasting.
    EXPECT_GT(offset(), 500);
    // Touching a moving list only stops it. The row under the pointer must not be clicked.
    EXPECT_EQ(ClickAt(0, 0), "");
    const float caughtAt = offset();
    driver.StepFrames(10);
    EXPECT_EQ(offset(), caughtAt);

    Input::TurnWheel(-100);
    driver.StepFrame();
    // Thirty rows of 100 in a window of 600 leave 3000 - 600 = 2400 units to scroll, and the wheel
    // stops exactly there.
    EXPECT_EQ(offset(), 2400);
    driver.Press(Pixel(0, -200));
    driver.MoveTo(Pixel(0, 200));
    // Beyond the end the list gives way with resistance: the 400 units of the drag would bring it
    // to 2800 if it followed fully.
    EXPECT_THAT(offset(), testing::AllOf(testing::Gt(2450), testing::Lt(2700)));
    driver.Release();
    driver.StepSeconds(2);
    EXPECT_NEAR(offset(), 2400, 0.01f);
}

}  // namespace
}  // namespace Engine

/*
 * Exercises the small widgets one at a time: world clicks, toggles, tabs, badges, loading bar and
 * press button. Each is built on the fixture's canvas or scene, driven by taps, drags or direct
 * calls, and judged by its events and by what it displays. Several tests step one frame first,
 * because a widget's starting state is applied without a slide and may raise events that must not
 * be mixed with later ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/BoxCollider.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/input/ClickableManager.h"
#include "ui/toolkit/input/RedirectToParentClickable.h"
#include "ui/toolkit/widgets/Badges.h"
#include "ui/toolkit/widgets/LoadingBar.h"
#include "ui/toolkit/widgets/PressButton.h"
#include "ui/toolkit/widgets/Tabs.h"
#include "ui/toolkit/widgets/Toggles.h"

namespace Skerrow::Game {
namespace {

using Engine::GameObject;
using Engine::Assets::GetSprite;
namespace Place = Engine::Place;
namespace Ui = Engine::Ui;

using WidgetTest = Testing::ToolkitFixture;

// Counts its clicks; the test reads the count and sets it back to 0 in one go, so cases do not add
// up.
struct Sign : Engine::Component, IClickable {
    void Click() override { ++Clicks; }
    int Clicks = 0;
};

TEST_F(WidgetTest, OnlyAStillTapOnAClickableLayerClicksTheWorld) {
    const Engine::Layer layer = Engine::LayerNamed("Signs");
    AddComponent<ClickableManager>(layer);
    Sign& sign = AddComponent<Sign>();
    // The collider is on the child and the count on the parent, so a click arrives there through
    // the redirect. Just the child is on the clickable layer.
    GameObject& board = sign.Object().AddChild("Board").SetLayer(layer);
    // Straight ahead of the camera, which is where the drags begin: {270, 480} is the middle of
    // the 540 x 960 screen.
    board.Transform().SetPosition({0, 0, 5});
    board.AddComponent<Engine::BoxCollider>();
    board.AddComponent<RedirectToParentClickable>();

    const auto clicks = [&](float draggedPixels) {
        Drag({270, 480}, {270 + draggedPixels, 480}, 2);
        return std::exchange(sign.Clicks, 0);
    };
    // Moving 9 pixels still counts as a tap; 10 makes it a drag.
    EXPECT_EQ(clicks(9), 1);
    EXPECT_EQ(clicks(10), 0);

    // The dot is 8 units wide, 4 pixels, so it covers the start of the drag but not its end 9
    // pixels away. What matters is thus where the press began.
    Engine::Image& dot = Ui::AddImage(Canvas, "Dot", {}, Place::Center({8, 8}));
    EXPECT_EQ(clicks(9), 0) << "the press began on the interface";
    // Out of the way again, so that the last case fails to click because of the layer alone.
    dot.Object().SetActive(false);

    board.SetLayer(Engine::Layer::Default);
    EXPECT_EQ(clicks(0), 0);
}

TEST_F(WidgetTest, AToggleStartsInPlaceAndThenSlides) {
    Engine::Button& button = Ui::AddHitArea(Canvas, "Toggle", Place::Center({200, 100}));
    Engine::Image& handle = Ui::AddIcon(button, "Handle", {}, Place::Center({80, 80}));
    Engine::Text& label = Ui::AddText(button, "Label", "", 30, {});
    auto& toggle =
        button.Object().AddComponent<MechanicalToggle>(MechanicalToggle::Look{handle, label, 60, {"OFF"}, {"ON"}});
    // Set before the first frame, so the handle has to stand at 60 right away instead of sliding
    // there.
    toggle.SetState(true);
    std::vector<bool> changes;
    toggle.Follow(toggle.OnToggle, [&](bool on) { changes.push_back(on); });

    StepFrame();
    EXPECT_FLOAT_EQ(handle.RectTransform().AnchoredPosition().X, 60);
    // Setting the state it already has raises no event, which is why the list ends up with the
    // tap's single false.
    toggle.SetState(true);
    Tap("Toggle");
    // Just after the tap the handle is still sliding; it reaches the mirrored place, -60, within
    // 0.3 seconds.
    EXPECT_GT(handle.RectTransform().AnchoredPosition().X, -60);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(handle.RectTransform().AnchoredPosition().X, -60);
    EXPECT_EQ(label.Content(), "OFF");
    EXPECT_EQ(changes, std::vector{false});
}

TEST_F(WidgetTest, TabsReportEveryClickUnlessTheyArePassive) {
    const StandardTab::DisplayData normal{GetSprite("ui/tab")}, active{GetSprite("ui/tab-active")};
    const auto addTab = [&](std::string name, float x) -> Tab& {
        return Ui::AddButton(Canvas, name, {}, Place::Center({200, 100}, {x, 0}))
            .Object()
            .AddComponent<StandardTab>(normal, active);
    };
    auto& tabs =
        AddComponent<SimpleTabManager>(std::vector<Engine::Handle<Tab>>{addTab("Left", -200), addTab("Right", 200)});
    std::vector<int> selected;
    tabs.Follow(tabs.TabSelected, [&](int index) { selected.push_back(index); });
    StepFrame();
    EXPECT_EQ(Get("Left").GetComponent<Engine::Image>().Sprite(), active.BackgroundSprite);
    // Drops whatever the first frame reported when Left became the active tab, leaving the taps
    // alone to be compared.
    selected.clear();

    Tap("Right");
    Tap("Right");
    EXPECT_EQ(Get("Left").GetComponent<Engine::Image>().Sprite(), normal.BackgroundSprite);
    tabs.SetPassiveAllTabs();
    Tap("Left");
    tabs.SetActiveAllTabs();
    Tap("Left");
    // Right is reported twice although it was already selected the second time. The tap on Left
    // while the tabs were passive is missing, and the one after that gives the 0.
    EXPECT_THAT(selected, testing::ElementsAre(1, 1, 0));
}

// A badge source whose count the test sets by hand.
struct Mailbox : BadgeProviderBehaviour {
    int CurrentBadge() const override { return Letters; }
    int Letters = 0;
};

TEST_F(WidgetTest, AHiddenBadgeComesBackWithItsCount) {
    Mailbox& mailbox = AddComponent<Mailbox>();
    Engine::Text& label = Ui::AddText(Canvas, "Badge", "", 30, {});
    label.Object().AddComponent<BadgeBehaviour>(label, mailbox);
    StepFrame();
    EXPECT_FALSE(Find("Badge"));

    // Sets the count and passes it on in one step, so the event and CurrentBadge agree. The badge
    // must keep listening while its own object is switched off.
    mailbox.BadgeChange.Raise(mailbox.Letters = 2);
    EXPECT_TRUE(FindText("2"));
}

TEST_F(WidgetTest, ALoadingBarKeepsItsMarginsAndItsLeastWidth) {
    Engine::Image& fill =
        Ui::AddImage(Ui::AddRect(Canvas, "Track", Place::Center({420, 60})), "Fill", {}, Place::Left(0, 10));
    const StandardLoadingBar::Look look{fill, GetSprite("ui/progress-fill"), GetSprite("ui/progress-fill-gold"), 0.1f};
    auto& bar = AddComponent<StandardLoadingBar>(look);

    // The track is 420 wide with a margin of 10 at both ends, leaving 400. An empty bar keeps a
    // tenth of that, 40. At 0.9995 the width is 399.8 and the bar already counts as full, and 2 is
    // held at 400.
    for (const auto& [amount, width, full] :
         {std::tuple{0.0f, 40.0f, false}, {0.5f, 200, false}, {0.9995f, 399.8f, true}, {2, 400, true}}) {
        bar.SetFill(amount);
        EXPECT_NEAR(fill.RectTransform().Width(), width, 0.01);
        EXPECT_EQ(fill.Sprite(), full ? look.FullFillSprite : look.FillSprite);
    }
}

TEST_F(WidgetTest, APressButtonShowsANewSpriteOnlyInItsState) {
    const Engine::Sprite up = GetSprite("ui/progress-fill");
    const Engine::Sprite down = GetSprite("ui/progress-track");
    const Engine::Sprite otherUp = GetSprite("ui/progress-fill-gold");
    Engine::Image& image = Ui::AddImage(Canvas, "Play", up);
    auto& button = image.Object().AddComponent<PressButton>(up, down);
    int presses = 0;
    const auto counting = button.OnPressed.Subscribe([&] { ++presses; });

    button.Pressed();
    // Pressing again while down is not a new press, so the count stays at 1.
    button.Pressed();
    // Replacing the normal sprite while the button is down must not show through; the new one
    // appears with the return to normal.
    button.SetNormalSprite(otherUp);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(image.Sprite(), down);
    button.Normal();
    EXPECT_EQ(image.Sprite(), otherUp);
}

}  // namespace
}  // namespace Skerrow::Game

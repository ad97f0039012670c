/*
 * Starts the whole application in child processes, then drives a game stage within the test
 * process through simulated frames, taps and screenshots. The start-up cases judge a run by its
 * exit code and standard error; the Playing cases compare pixels and count clicks. Screen size and
 * permitted aspects are shared state on the host, and a frame is stepped after a change of width
 * so that the layout follows it. Picture rows count down from the top while tap heights count up
 * from the bottom.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <imgui.h>

#include "engine/render/Graphics.h"
#include "engine/render/Stage.h"
#include "engine/ui/Ui.h"
#include "engine/window/Application.h"
#include "engine/window/GuiPanel.h"

namespace Testing {
namespace {

using namespace Engine;

// Each run has a process of its own, for the sake of its environment and its signal handlers.
class Running : public testing::Test {
protected:
    // The threadsafe style starts the test binary afresh for a death test and repeats the test up
    // to its statement, so the child does not inherit threads or locks through a bare fork.
    Running() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Returns the exit code of one run. The display variables are cleared so that the outcome
    // depends on the given driver and not on the desktop that runs the tests; a null driver leaves
    // SDL to look for a display by itself, and there is none to find.
    static int Run(const char* videoDriver, const std::filesystem::path& assets = {}) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);
        TempFolder data;
        return Application::Run({.Host = {.DataPath = data.Path()}, .AssetsFolder = assets}, [](World& world) {
            Scene& scene = world.PersistentScene();
            scene.Follow(world.OnDraw, [] {
                // Raised from within a frame, the signal arrives while the loop is already
                // running, and it gives a successful start its way to end.
                if (Time().FrameCount() == 3) std::raise(SIGTERM);
            });
            scene.Follow(Host::Current().OnQuit, [] { std::cerr << "Goodbye\n"; });
        });
    }
};

// Run's result becomes the child's exit code. Had SIGTERM kept its default effect, the child would
// have died of the signal and ExitedWithCode(0) would not match.
TEST_F(Running, EndsCleanlyOnASignal) {
    EXPECT_EXIT(std::exit(Run("offscreen")), testing::ExitedWithCode(0), "Goodbye");
}

TEST_F(Running, SaysInOneLineWhyItCannotStart) {
    const auto failure = testing::ExitedWithCode(1);
    // The anchored pattern allows a line break at the very end alone, so a second line, or text
    // before the message, fails the match.
    EXPECT_EXIT(std::exit(Run(nullptr)), failure, "^There is no display[^\n]*\n$");
    EXPECT_EXIT(std::exit(Run("dummy")), failure, "^OpenGL ES 3 is not available[^\n]*\n$");
    EXPECT_EXIT(std::exit(Run("offscreen", "/nowhere")), failure, "^The assets are missing[^\n]*\n$");
}

// Threads may read the environment by the time that a window opens, so only the program's main may change it.
TEST(Environment, IsLeftAloneByAWindowAndPreparedOnlyWhereTheProgramAsks) {
    constexpr const char* Bus = "DBUS_SESSION_BUS_ADDRESS";
    const char* given = std::getenv(Bus);
    // The text is copied because the pointer from getenv may not outlive a later change of the
    // variable.
    const std::optional<std::string> original = given ? std::optional<std::string>(given) : std::nullopt;
    unsetenv(Bus);

    Driver{}.Screenshot();
    EXPECT_EQ(std::getenv(Bus), nullptr);

    Window::PrepareEnvironment();
    EXPECT_STREQ(std::getenv(Bus), "unix:path=/dev/null");
    setenv(Bus, "unix:path=/run/user/bus", 1);
    Window::PrepareEnvironment();
    EXPECT_STREQ(std::getenv(Bus), "unix:path=/run/user/bus") << "a bus that is there is kept";

    // Restores the value, or its absence, for tests that run later in this process.
    original ? setenv(Bus, original->c_str(), 1) : unsetenv(Bus);
}

// A panel over the top half of the game whose button fails on purpose. The count goes up before
// the throw, so a click is recorded although DrawGui does not finish. The throw also skips
// EndGroup and leaves an ImGui group open, from which the caller has to recover.
class Panel : public GuiPanel {
public:
    int Clicks = 0;

private:
    Rect Frame(Vector2 screen) const override { return {0, 0, screen.X, screen.Y / 2}; }

    void DrawGui() override {
        ImGui::BeginGroup();
        if (ImGui::Button("Throw", {280, 100})) {
            ++Clicks;
            throw std::runtime_error("Test fault");
        }
        ImGui::EndGroup();
    }
};

class Playing : public testing::Test, public Stage {
protected:
    Canvas& Screen = Ui::AddCanvas(Play.AddObject("Ui"), "Canvas", Eye);
};

// The panel leaves a quarter of the white beneath it, hence the grey of 0.25. In a window 100
// pixels high, a tap at height 80 falls in the panel's half: one panel click, no game click. The
// taps at 20 and, once the panel is closed, at 80 both reach the game, which makes the pair (1,
// 2).
TEST_F(Playing, AnOpenDeveloperPanelIsDrawnTakesItsTapsAndSurvivesAnException) {
    Eye.SetClearColor(Color::White);
    int gameClicks = 0;
    Screen.Follow(Ui::AddHitArea(Screen, "Game").OnClick, [&] { ++gameClicks; });
    auto& panel = Add<Panel>({});
    panel.SetOpen(true);
    Play.StepFrames(2);
    EXPECT_THAT(PixelAt(0, 0.5f), Shows(Color{0.25f, 0.25f, 0.25f}));

    Play.TapAt({50, 80});
    EXPECT_EQ(std::pair(panel.Clicks, gameClicks), std::pair(1, 0));
    EXPECT_THAT(Play.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test fault")));
    Play.TapAt({50, 20});
    panel.SetOpen(false);
    Play.TapAt({50, 80});
    EXPECT_EQ(std::pair(panel.Clicks, gameClicks), std::pair(1, 2));
    EXPECT_THAT(PixelAt(0, 0.5f), Shows(Color::White));
}

// Both popups carry the same caption, so TapText has to choose: with both visible it takes Lower,
// which was added first, and once Lower is transparent it takes Upper. Together with the tap by
// path and the Escape key, this gives the four entries in order.
TEST_F(Playing, TheDriverFindsAndTapsOnlyWhatAPlayerCouldSee) {
    std::vector<std::string> heard;
    for (const float y : {-500.0f, 500.0f}) {
        auto& popup = Ui::AddRect(Screen, y < 0 ? "Lower" : "Upper", Place::Center({600, 300}, {0, y}));
        auto& button = Ui::AddHitArea(popup, "Close");
        Ui::AddText(button, "Caption", "<size=90>OK", 60, {});
        // The name is captured by value, since the handler runs long after this pass of the loop
        // has ended.
        Screen.Follow(button.OnClick, [&heard, name = popup.Object().Name()] { heard.push_back(name); });
    }
    Screen.Follow(Host::Current().OnBack, [&] { heard.push_back("Back"); });
    Play.StepFrame();

    Play.Tap("Upper/Close");
    Play.TapText("OK");
    Play.Get("Lower").AddComponent<CanvasGroup>().SetAlpha(0);
    Play.TapText("OK");
    Play.PressKey(Key::Escape);
    EXPECT_THAT(heard, testing::ElementsAre("Upper", "Lower", "Upper", "Back"));
    Play.Get("Upper").SetActive(false);
    EXPECT_EQ(Play.Find("Upper/Close"), nullptr);
    EXPECT_THAT(Play.VisibleTexts(), testing::IsEmpty());
}

// A window of 200 by 100 pixels with a widest aspect of 1 gives the game columns 50 to 150, at
// 19.2 canvas units a pixel. L then covers columns 50 to 100, R 100 to 150 and O 150 to 200. Taps
// at 60 and 140 hit L and R; the tap at 180 lies on O's rectangle but beside the game, so it must
// do nothing.
TEST_F(Playing, AWindowWiderThanTheGameShowsItWholeInTheMiddleAndMapsTapsThere) {
    Host::Current().Screen().Width = 200;
    Host::Current().Screen().WidestAspect = 1;
    Eye.SetClearColor(Green);
    Ui::AddImage(Screen, "Game", {}, Place::Fill()).SetColor(Red).SetBlocksPointer(false);
    std::string clicks;
    // The last lies beyond the game's area, where nothing is drawn.
    for (const auto& [name, placement] : {std::pair{"L", Place::Left(960)},
                                          {"R", Place::Right(960)},
                                          {"O", Place::Around(Anchor::Right, {960, 0}, {960, 960})}}) {
        auto& half = Ui::AddHitArea(Screen, name, placement);
        Screen.Follow(half.OnClick, [&clicks, name] { clicks += name; });
    }
    // The canvas is 1920 units square on the 100 pixels in the middle; the clip lets through its middle half.
    auto& group = Ui::AddRect(Screen, "Group", Place::Center({960, 960}));
    // The group is 960 units or 50 pixels wide, columns 75 to 125. Unclipped, the band would span
    // 50 to 150, so blue at 90 and red at 140 show that the clip lies in the right place.
    group.Object().AddComponent<RectClip>();
    Ui::AddImage(group, "Band", {}, Place::Center({1920, 200})).SetColor(Blue).SetBlocksPointer(false);
    Play.StepFrame();
    EXPECT_EQ(Screen.Size(), (Vector2{1920, 1920}));

    const Bitmap picture = Play.Screenshot();
    EXPECT_EQ(picture.Width, 200);
    for (const auto& [x, colour] : {std::pair{20, Green}, {60, Red}, {90, Blue}, {140, Red}, {180, Green}}) {
        EXPECT_THAT(picture.At(x, 50), Shows(colour)) << x;
    }

    for (const float x : {20.0f, 60.0f, 140.0f, 180.0f}) Play.TapAt({x, 50});
    EXPECT_EQ(clicks, "LR");

    // The developers' panel lies over the top half of the game, not of the window.
    auto& panel = Add<Panel>({});
    panel.SetOpen(true);
    Play.StepFrames(2);
    EXPECT_THAT(Play.Screenshot().At(145, 45), Shows(Color{0.25f, 0, 0}));
    EXPECT_THAT(Play.Screenshot().At(20, 10), Shows(Green));
    Play.TapAt({20, 80});
    EXPECT_EQ(panel.Clicks, 0);
    Play.TapAt({60, 80});
    EXPECT_EQ(panel.Clicks, 1);
    EXPECT_THAT(Play.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test fault")));
}

// Bands 3840 units wide would span all 200 pixels. The backdrop's band is centred near row 71 and
// shows at columns 10 and 190; the red one near row 29 is cut to the game, so column 10 has the
// clear colour there. The dimmer is added last and halves what lies under it, hence the expected
// colours at half strength.
TEST_F(Playing, OnlyBackdropsAndWindowCoversReachBesideTheGame) {
    Host::Current().Screen().Width = 200;
    Host::Current().Screen().WidestAspect = 1;
    Eye.SetClearColor(Green);
    // A canvas that is the backdrop draws all of itself, here a band wider than the game's area.
    auto& backdrop = Ui::AddCanvas(Play.AddObject("Backdrop"), "Canvas", Eye).SetDistance(20);
    backdrop.SetBackdrop(true);
    Ui::AddImage(backdrop, "Band", {}, Place::Center({3840, 400}, {0, -400})).SetColor(Blue);
    // Over it, a plain cover of the middle of the game is stretched over the window, and a band like the first is not,
    // but a band that reaches beyond the game is drawn as it is.
    Ui::AddImage(Screen, "Band", {}, Place::Center({3840, 400}, {0, 400})).SetColor(Red);
    // At 100 units this band is about 5 pixels high, so the samples on row 50 meet it. Its flag
    // lets it pass the game's edge at column 50.
    Ui::AddImage(Screen, "Glow", {}, Place::Center({3840, 100})).SetColor(Red).RectTransform().SetReachesBeyond(true);
    Ui::AddImage(Screen, "Dimmer", {}, Place::Center({480, 480}))
        .SetColor({0, 0, 0, 0.5f})
        .RectTransform()
        .SetCoversWindow(true);
    Play.StepFrame();

    const Bitmap picture = Play.Screenshot();
    const Color dimmedGreen{0, 0.5f, 0};
    for (const auto& [x, y, colour] : {std::tuple{10, 10, dimmedGreen},
                                       {190, 90, dimmedGreen},
                                       {10, 70, Color{0, 0, 0.5f}},
                                       {190, 70, Color{0, 0, 0.5f}},
                                       {100, 70, Color{0, 0, 0.5f}},
                                       {10, 30, dimmedGreen},
                                       {100, 30, Color{0.5f, 0, 0}},
                                       {10, 50, Color{0.5f, 0, 0}},
                                       {190, 50, Color{0.5f, 0, 0}}}) {
        EXPECT_THAT(picture.At(x, y), Shows(colour)) << x << ", " << y;
    }
}

TEST_F(Playing, WhatIsDrawnOnlyBesideTheGameIsNotDrawnAtAllWhereTheWindowIsItsShape) {
    Host::Current().Screen().WidestAspect = 1;
    Host::Current().Screen().NarrowestAspect = 1;
    Eye.SetClearColor(Green);
    // A wall over the whole window, after a clipped group that the canvas holds before it.
    auto& beside = Ui::AddCanvas(Play.AddObject("Beside"), "Canvas", Eye).SetDistance(20);
    beside.SetBackdrop(Backdrop::Beside);
    auto& group = Ui::AddRect(beside, "Group", Place::Center({960, 960}));
    group.Object().AddComponent<RectClip>();
    Ui::AddImage(group, "Band", {}, Place::Center({3840, 200})).SetColor(Red);
    Ui::AddImage(beside, "Wall", {}, Place::Center({7680, 7680})).SetColor(Blue);

    // The count is read after a screenshot, so that a picture has been drawn with the canvas's
    // present setting.
    const auto drawCalls = [&] {
        Play.Screenshot();
        return Graphics::Current().DrawCalls();
    };
    EXPECT_EQ(drawCalls(), 0);
    EXPECT_THAT(Play.Screenshot().At(50, 50), Shows(Green));
    // As a full backdrop the same canvas does draw, so the zero above came from the setting and
    // not from an empty canvas.
    beside.SetBackdrop(true);
    EXPECT_GT(drawCalls(), 0);
    beside.SetBackdrop(Backdrop::Beside);

    // The window but the game's area, beside it or above and below it.
    for (const auto& [width, height, points] :
         {std::tuple{200, 100, std::vector<std::pair<int, int>>{{10, 50}, {190, 10}, {190, 90}}},
          {100, 200, {{50, 10}, {10, 190}, {90, 190}}}}) {
        // The game is columns 50 to 150 of the wide window and rows 50 to 150 of the tall one. The
        // wall is 400 pixels across and would cover either window whole, so a green centre shows
        // that it is kept off the game. The last pass leaves the window at 100 by 200, which the
        // floor's sample at row 190 relies on.
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Host::Current().Screen().Width = width;
        Host::Current().Screen().Height = height;
        Play.StepFrame();
        const Bitmap picture = Play.Screenshot();
        for (const auto& [x, y] : points) EXPECT_THAT(picture.At(x, y), Shows(Blue)) << x << ", " << y;
        EXPECT_THAT(picture.At(width / 2, height / 2), Shows(Green));
    }

    // A floor that reaches behind the camera is drawn beside the game too.
    beside.SetEnabled(false);
    auto& floor = AddSquare(Red, {0, -2, 0}).SetSize({40, 40}).SetBackdrop(Backdrop::Beside);
    floor.Transform().SetEulerAngles({90, 0, 0});
    const Bitmap picture = Play.Screenshot();
    EXPECT_THAT(picture.At(50, 190), Shows(Red));
    EXPECT_THAT(picture.At(50, 100), Shows(Green));
}

// The fade is taken at pixel centres. Column 40 has its centre at 40.5, which is 10.5 pixels into
// the 20 that start at 30, so 10.5 / 20 = 0.525. Column 31 gives 1.5 / 20 = 0.075, and column 159
// gives (170 - 159.5) / 20 = 0.525. Columns 50 and 149 are the game's outermost and keep full
// strength.
TEST_F(Playing, WhatFadesBeyondTheGameGoesOnBesideItAsFarAsItIsToldFadingOut) {
    Host::Current().Screen().Width = 200;
    Host::Current().Screen().WidestAspect = 1;
    Eye.SetClearColor(Green);
    // The game's area is the 100 pixels in the middle, so the band fades out from 50 to 30 and from 150 to 170.
    auto& row = Ui::AddCanvas(Play.AddObject("Row"), "Canvas", Eye).SetDistance(20);
    row.SetFadeBeyond(0.2f);
    Ui::AddImage(row, "Band", {}, Place::Center({3840, 400})).SetColor(Red);
    Play.StepFrame();

    const auto faded = [](float fade) { return Color{fade, 1 - fade, 0}; };
    const Bitmap picture = Play.Screenshot();
    for (const auto& [x, colour] : {std::pair{100, Red},
                                    {50, Red},
                                    {149, Red},
                                    {40, faded(0.525f)},
                                    {31, faded(0.075f)},
                                    {159, faded(0.525f)},
                                    {25, Green},
                                    {175, Green}}) {
        EXPECT_THAT(picture.At(x, 50), Shows(colour)) << x;
    }
    // The band is 400 units or about 21 pixels high, roughly rows 40 to 60, so row 10 lies clear
    // of it.
    EXPECT_THAT(picture.At(100, 10), Shows(Green));

    // Where the window is the game's shape, it is drawn as anything else.
    Host::Current().Screen().Width = 100;
    Play.StepFrame();
    EXPECT_THAT(Play.Screenshot().At(2, 50), Shows(Red));
}

}  // namespace
}  // namespace Testing

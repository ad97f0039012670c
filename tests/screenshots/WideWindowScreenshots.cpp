/*
 * Runs the table, menu, island, tutorial and startup pictures once for each of two wide windows.
 * WindowScreenshots wraps a fixture, puts the window's size into its options on construction,
 * before the test body launches the game, and adds the window's suffix to picture names. Fixtures
 * that are not tests themselves are first joined to testing::Test by AsTest. The instantiations at
 * the end pair the suites with the windows; a new suite needs a line there to run.
 */
#include <gtest/gtest.h>

#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/TutorialData.h"
#include "support/game/MenuFixture.h"
#include "support/game/TableFixture.h"
#include "support/game/TutorialWalker.h"
#include "ui/meta/IslandsFixture.h"

// A desktop window can be wider than any phone. The game then keeps to its middle, as large as it fits.

namespace Skerrow::Game {
namespace {

// Suffix ends the picture's file name and has to begin with a separator, because NameOf drops its
// first character.
struct Window {
    int Width;
    int Height;
    const char* Suffix;
};

const Window WideWindows[] = {{1280, 720, "-1280x720"}, {2560, 1080, "-2560x1080"}};

// Skips the dash, which GoogleTest does not allow in a parameter's name: "-1280x720" becomes
// "1280x720". An empty suffix would be read past its end.
std::string NameOf(const testing::TestParamInfo<Window>& window) {
    return window.param.Suffix + 1;
}

/// The fixture is a test of its own.
template <class Fixture>
struct WindowScreenshots : Fixture, testing::WithParamInterface<Window> {
    // GoogleTest sets the parameter before it constructs the test, so GetParam can be used here.
    // Options belongs to a base that depends on the template argument and is found only through
    // this.
    WindowScreenshots() {
        this->Options.Width = GetParam().Width;
        this->Options.Height = GetParam().Height;
    }

    void Shoot(const std::string& name) { this->SaveScreenshot(name + GetParam().Suffix); }
};

// For fixtures that lack testing::Test as a base. IslandsFixture already has it and goes in
// without this, as a second copy of that base would be ambiguous.
template <class Fixture>
struct AsTest : testing::Test, Fixture {};

using TableWindowScreenshots = WindowScreenshots<AsTest<Testing::TableFixture>>;
using MenuWindowScreenshots = WindowScreenshots<AsTest<Testing::MenuFixture>>;
using IslandWindowScreenshots = WindowScreenshots<IslandsFixture>;
using TutorialWindowScreenshots = WindowScreenshots<AsTest<Testing::GameFixture>>;
using StartupWindowScreenshots = WindowScreenshots<AsTest<Testing::GameFixture>>;

TEST_P(TableWindowScreenshots, Table) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104, 204}, 5));
    StepSeconds(2);
    Shoot("table");
}

TEST_P(StartupWindowScreenshots, Splash) {
    LaunchAsReturningPlayer();
    WaitUntilConnected();
    Shoot("startup-splash");
}

TEST_P(StartupWindowScreenshots, AdStandIn) {
    StartAsReturningPlayer();
    Resolve<ISkerrowAdManager>().ShowAd({.AdType = AdType::Interstitial});
    StepSeconds(2.2);
    Shoot("standin-ad");
}

TEST_P(MenuWindowScreenshots, MainScreenAndPopup) {
    // The callback shapes the player's record on the local server, so the counters in the picture
    // come from the server's data.
    StartMenu([](LocalServer::Player& player) {
        player.Coins = 1'234'500;
        player.Starts = {.Amount = 7, .NextAt = LocalServer::Now() + std::chrono::minutes(4)};
        player.MoveToIsland(2, {1, 2});
    });
    Shoot("menu-hud");
    TapAndSettle("MenuButton");
    TapAndSettle("Settings/Music");
    Shoot("menu-settings");
}

TEST_P(MenuWindowScreenshots, CollectPopup) {
    StartMenu([](LocalServer::Player& player) {
        // A reward waiting on the server is what brings up the popup; the test taps nothing.
        player.Rewards = {{LocalServer::Occasion::Revenge, {{LocalServer::Item::Coin, 15'000}}}};
    });
    StepSeconds(2);
    Shoot("menu-collect");
}

TEST_P(MenuWindowScreenshots, LoadingCover) {
    StartMenu();
    // Started by hand and never ended, so the cover stays up for the picture.
    Resolve<LoadingData>().BeginLoading(this);
    StepSeconds(1.5);
    Shoot("startup-loading");
}

TEST_P(IslandWindowScreenshots, Map) {
    LaunchOnIsland(17, {1, -2});
    Screenshot();  // The map's photographs are blank until something has been drawn.
    WaitForScene(SceneType::MainMenu);
    Tap("MapButton");
    StepSeconds(1.2);
    Shoot("map");
}

// The backdrop and the frames of every theme go on beside the game.
TEST_P(IslandWindowScreenshots, Themes) {
    StartOnIsland(27, {1, 2, 3, 1, 2});
    for (int theme = 1; theme <= 7; ++theme) {
        // Moves four islands at a time to land in the next theme: theme 1 gives index 1, theme 2
        // gives 5 and theme 7 gives 25.
        Carousel().SetCurrentIndex((theme - 1) * 4 + 1);
        StepSeconds(2.2);
        Shoot("island-theme-" + std::to_string(theme));
    }
}

// Caught halfway, with the island before the shown one coming in from the left.
TEST_P(IslandWindowScreenshots, CarouselMidDrag) {
    StartOnIsland(5);
    const float middle = static_cast<float>(GetParam().Width) / 2;
    const float y = static_cast<float>(GetParam().Height) * 0.45f;
    // The stroke is measured by the game's own area, not the window, because beside it there is
    // only backdrop. It runs from 0.2 of that width left of the middle to 0.25 right of it, 0.45
    // in all. In the 1280 by 720 window the middle is 640 and y is 324.
    const float area = Host().Screen().GameArea().Width;
    Press({middle - area * 0.2f, y});
    MoveTo({middle + area * 0.25f, y});
    StepFrames(2);
    Shoot("island-drag");
    // Let go after the picture, since the carousel would not stay halfway once released.
    Release();
}

// The cover on the way from the lesson's game to the island.
TEST_P(TutorialWindowScreenshots, CoverBetweenScenes) {
    StartAsNewcomer();
    Testing::TutorialWalker(*this).WalkTo(TutorialStep::Building);
    StepSeconds(0.3);
    Shoot("tutorial-loading");
}

TEST_P(TutorialWindowScreenshots, Tutorial) {
    StartAsNewcomer();
    Testing::TutorialWalker walker(*this);
    // Once the lesson asks for something.
    const auto shootAt = [&](TutorialStep step, const std::string& name) {
        walker.WalkTo(step);
        // Reaching a step does not mean that its prompt is up yet, hence the wait and then 0.6
        // seconds for it to settle.
        WaitUntil([&] { return walker.Prompt().has_value(); });
        StepSeconds(0.6);
        Shoot(name);
    };
    shootAt(TutorialStep::SelectDiscard, "tutorial-table");
    shootAt(TutorialStep::Building, "tutorial-building");
}

// Names the runs after suite and window, such as Wide/TableWindowScreenshots.Table/1280x720.
INSTANTIATE_TEST_SUITE_P(Wide, TableWindowScreenshots, testing::ValuesIn(WideWindows), NameOf);
INSTANTIATE_TEST_SUITE_P(Wide, MenuWindowScreenshots, testing::ValuesIn(WideWindows), NameOf);
INSTANTIATE_TEST_SUITE_P(Wide, IslandWindowScreenshots, testing::ValuesIn(WideWindows), NameOf);
INSTANTIATE_TEST_SUITE_P(Wide, TutorialWindowScreenshots, testing::ValuesIn(WideWindows), NameOf);
INSTANTIATE_TEST_SUITE_P(Wide, StartupWindowScreenshots, testing::ValuesIn(WideWindows), NameOf);

}  // namespace
}  // namespace Skerrow::Game

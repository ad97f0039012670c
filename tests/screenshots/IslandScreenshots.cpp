/*
 * Takes pictures of the islands, the map, building, strikes and the reward for a finished theme.
 * Each test starts on a chosen island, brings about one event through taps, and then saves
 * pictures at fixed moments. The waits add up, since each one counts from the picture or step
 * before it, so changing one moves all the later pictures of that test.
 */
#include "ui/meta/IslandsFixture.h"

namespace Skerrow::Game {
namespace {

struct IslandScreenshots : IslandsFixture {
    void ShootAfter(double seconds, const std::string& name) {
        StepSeconds(seconds);
        SaveScreenshot(name);
    }

    void StartWithPhotographs(int islandIndex, LocalServer::Decors decors) {
        LaunchOnIsland(islandIndex, std::move(decors));
        Screenshot();  // The map's photographs are blank until something has been drawn.
        WaitForScene(SceneType::MainMenu);
    }

    // With a height of 960, a width of 720 is 3 to 4, and 412 is close to 9 to 21. The width is
    // set before the launch so that the game starts in that shape.
    void ShootShape(int width, int islandIndex, const std::string& shape) {
        Options.Width = width;
        StartWithPhotographs(islandIndex, {1, -2});
        ShootAfter(1, "island-" + shape);
        Tap("MapButton");
        ShootAfter(1.2, "map-" + shape);
    }

    // Returns once the raid screen is uncovered, so the callers' delays do not depend on how long
    // the change of screen took.
    void BeginStrike(std::string_view button) {
        Tap(button);
        WaitForState(MainScreenState::AttackRaid);
        WaitUntilUncovered();
    }
};

TEST_F(IslandScreenshots, Themes) {
    StartOnIsland(27, {1, 2, 3, 1, 2});
    for (int theme = 1; theme <= 7; ++theme) {
        // Counts four islands to a theme and varies the one shown: themes 1 to 7 give the indices
        // 1, 6, 8, 13, 18, 20 and 26.
        Carousel().SetCurrentIndex((theme - 1) * 4 + theme % 3 + (theme == 7 ? 1 : 0));
        ShootAfter(2.2, Base::Format("island-theme-{0}", theme));
    }
}

TEST_F(IslandScreenshots, TallScreen) {
    ShootShape(412, 21, "9x21");
}

TEST_F(IslandScreenshots, WideScreen) {
    ShootShape(720, 17, "3x4");
}

TEST_F(IslandScreenshots, BuildAndRepair) {
    // Place 0 is empty and gets built, while place 1, given as -2, is the one opened for repair.
    StartOnIsland(1, {0, -2, 1});
    ShootAfter(0.9, "build-1-signs");
    OpenBuildPanel(0);
    SaveScreenshot("build-2-panel");
    Tap("BuildPanel/Skin2");
    ShootAfter(1.4, "build-3-chosen");
    Tap("BuildPanel/Confirm");
    ShootAfter(1.1, "build-4-hammering");
    ShootAfter(1.3, "build-5-pop");
    ShootAfter(1.8, "build-6-star");
    StepSeconds(1);
    OpenBuildPanel(1);
    SaveScreenshot("build-7-repair");
}

TEST_F(IslandScreenshots, Map) {
    StartWithPhotographs(6, {1, 1});
    Press({480, 300});
    MoveTo({200, 300});
    // Taken while the finger is still down, so the map is caught in mid-swipe.
    SaveScreenshot("map-1-swipe");
    Release();
    ShootAfter(1.5, "map-2-reached");
    Drag({270, 600}, {270, 400});
    ShootAfter(1, "map-3-locked");
}

TEST_F(IslandScreenshots, Attack) {
    StartOnIsland(0);
    ChooseVictim(2, {1, 2, 3});
    BeginStrike("AttackButton");
    // Counted from the uncovered screen, the three pictures fall at 1.1, 1.72 and 2.72 seconds.
    ShootAfter(1.1, "attack-1-throw");
    ShootAfter(0.62, "attack-2-blast");
    ShootAfter(1, "attack-3-damage");
}

TEST_F(IslandScreenshots, BlockedAttack) {
    StartOnIsland(0);
    ChooseVictim(4, {1, 2, 3}, 1);
    BeginStrike("AttackButton");
    ShootAfter(1.8, "attack-4-shield");
    ShootAfter(0.6, "attack-5-blocked");
}

TEST_F(IslandScreenshots, Raid) {
    StartOnIsland(0);
    ChooseVictim(3, {2, 2, 1});
    BeginStrike("RaidButton");
    ShootAfter(1.1, "raid-1-search");
    ShootAfter(1.6, "raid-2-coins");
}

TEST_F(IslandScreenshots, FinishedIsland) {
    StartOnIsland(0, {1, 1});
    // Places count from 0, so 2 is the next one after the two already filled.
    Buy(2);
    ShootAfter(4.1, "finish-1-island");
}

TEST_F(IslandScreenshots, FinishedTheme) {
    // Index 3 is the last of the first four islands, so finishing it also finishes the theme.
    StartOnIsland(3, {1, 2, 3, 1, 2});
    Buy(5);
    ShootAfter(5.2, "finish-2-theme");
    Tap("PlayButton");
    // The box takes no fixed time to appear, so the delays below count from the moment it is
    // found.
    WaitUntil([&] { return Find("GiftBox") != nullptr; });
    ShootAfter(1.6, "finish-3-box");
    TapAt({270, 500});
    ShootAfter(0.6, "finish-4-pop");
    ShootAfter(1.4, "finish-5-card");
    ShootAfter(1.9, "finish-6-coins");
    ShootAfter(3.5, "finish-7-item");
}

TEST_F(IslandScreenshots, RefusedThemeClaim) {
    StartOnIsland(3, {1, 2, 3, 1, 2});
    Buy(5);
    StepSeconds(5.2);
    Tap("PlayButton");
    WaitUntil([&] { return Find("GiftBox") != nullptr; });
    // Armed only once the box is there, so that the claim made by the tap is the one refused and
    // not some earlier one.
    RefuseNextRewardClaim();
    StepSeconds(1.6);
    TapAt({270, 500});
    ShootAfter(1, "finish-8-refused");
}

}  // namespace

}  // namespace Skerrow::Game

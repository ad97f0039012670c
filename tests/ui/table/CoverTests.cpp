#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/app/TutorialData.h"
#include "support/game/GameFixture.h"
#include "support/game/TutorialWalker.h"

namespace Skerrow::Game {
namespace {

/// The screens that hide the game on a wide window, where the game keeps to the middle.
struct CoverTest : testing::Test, Testing::GameFixture {
    CoverTest() {
        Options.Width = 1280;
        Options.Height = 720;
    }

    /// How many pixels show what lies below the screen with its own camera under `path`: a camera just below it wipes
    /// the window in magenta, and everything that the screen leaves bare turns so.
    int PixelsShownThrough(std::string_view path) {
        const Engine::Camera& cover = Get(path).GetInChildren<Engine::Camera>();
        const Engine::Bitmap shown = Screenshot();
        Engine::GameObject& probe = cover.Object().Scene().AddObject("Probe");
        probe.AddComponent<Engine::Camera>()
            .SetOrder(cover.Order() - 1)
            .SetLayers({})
            .SetClearMode(Engine::ClearMode::Color)
            .SetClearColor(Engine::Color::FromHex(0xFF00FF));
        const Engine::Bitmap probed = Screenshot();
        probe.DestroyNow();

        int different = 0;
        for (int y = 0; y < shown.Height; y += 2) {
            for (int x = 0; x < shown.Width; x += 2) {
                const Engine::Bitmap::Pixel a = shown.At(x, y);
                const Engine::Bitmap::Pixel b = probed.At(x, y);
                different += a.R != b.R || a.G != b.G || a.B != b.B;
            }
        }
        return different;
    }
};

void ShowSplash(CoverTest& test) {
    test.LaunchAsReturningPlayer();
    test.WaitUntilConnected();
}

void ShowAd(CoverTest& test) {
    test.StartAsReturningPlayer();
    test.Resolve<ISkerrowAdManager>().ShowAd({.AdType = AdType::Interstitial});
    test.StepSeconds(1);
}

void ShowTheWayToTheIsland(CoverTest& test) {
    test.StartAsNewcomer();
    Testing::TutorialWalker(test).WalkTo(TutorialStep::Building);
    test.StepSeconds(0.3);
}

struct Cover {
    const char* Path;
    void (*Show)(CoverTest&);
};

struct EveryCover : CoverTest, testing::WithParamInterface<Cover> {};

TEST_P(EveryCover, HidesTheWholeWindow) {
    GetParam().Show(*this);
    ASSERT_TRUE(Find(GetParam().Path));
    EXPECT_EQ(PixelsShownThrough(GetParam().Path), 0);
}

INSTANTIATE_TEST_SUITE_P(Wide, EveryCover,
                         testing::Values(Cover{"Splash", ShowSplash},
                                         Cover{"InitialScreen", [](CoverTest& test) { test.StartAtNameEntry(); }},
                                         Cover{"AdPanel", ShowAd}, Cover{"TutorialLoading", ShowTheWayToTheIsland}),
                         [](const testing::TestParamInfo<Cover>& cover) { return std::string(cover.param.Path); });

}  // namespace
}  // namespace Skerrow::Game

/*
 * Photographs the tutorial from end to end on three screen shapes, then a refused sign-up, a
 * replay and the developer panels. A TutorialWalker plays the lesson and calls OnPrompt at its
 * prompts, which is where Photograph takes its numbered pictures. The callback steps the game
 * itself while the walker waits for it to return.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "game/model/app/TutorialData.h"
#include "support/game/TutorialWalker.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/table/tutorial/TutorialRankTextView.h"

namespace Skerrow::Game {
namespace {

struct TutorialScreenshots : testing::Test, Testing::GameFixture {
    float HandAlpha() { return Resolve<TutorialHandView>().Object().GetComponent<Engine::Image>().Alpha(); }

    /// One picture of every prompt, numbered in order and named after its step.
    void Photograph(const std::string& prefix, int width, int height) {
        // The size goes in before the start, which launches with these options.
        Options.Width = width;
        Options.Height = height;
        StartAsNewcomer();

        Testing::TutorialWalker walker(*this);
        // Starting at ten keeps the numbers at two digits for up to 90 prompts, so that file names
        // sort in the order of the lesson. The first is "tutorial-10-" and its step in lower case.
        int number = 10;
        walker.OnPrompt = [&](Testing::TutorialPrompt) {
            // Where the hand strokes, it is caught halfway.
            if (Resolve<TutorialHandView>().IsSliding()) {
                // Waiting for the hand to vanish and then to be fully visible finds the start of a
                // fresh stroke. Without the first wait, a hand already under way would pass, and
                // the half second would end at a random point.
                WaitUntil([&] { return HandAlpha() == 0; });
                WaitUntil([&] { return HandAlpha() == 1; });
                StepSeconds(0.5);
            }
            const std::string step = Base::ToLower(Base::ToString(Resolve<TutorialData>().CurrentStep()));
            SaveScreenshot(Base::Format("{0}-{1}-{2}", prefix, number++, step));
        };
        // The walk pauses here for the cover on the way to the island, then goes on to the end
        // with the same walker and the same numbering.
        walker.WalkTo(TutorialStep::Building);
        StepSeconds(0.3);
        SaveScreenshot(prefix + "-loading");
        walker.WalkToEnd();
    }
};

TEST_F(TutorialScreenshots, EveryStep) {
    Photograph("tutorial", 540, 960);
}

TEST_F(TutorialScreenshots, OnATallScreen) {
    Photograph("tutorial-tall", 420, 980);
}

TEST_F(TutorialScreenshots, OnAWideScreen) {
    Photograph("tutorial-wide", 720, 960);
}

TEST_F(TutorialScreenshots, RefusedSignUp) {
    // Added before the launch, so that it is in place when the walk reaches the sign-up.
    Script().HttpFailures.push_back({.PathPart = "/api/v1/users", .Status = 400, .Times = 2});
    Launch();
    WaitForScene(SceneType::Game);
    Testing::TutorialWalker walker(*this);
    walker.WantsCardGame = false;
    walker.WalkTo(TutorialStep::Building);
    WaitUntil([&] { return FindText("SIGN-UP FAILED"); });
    StepSeconds(0.6);
    SaveScreenshot("tutorial-sign-up-refused");
}

TEST_F(TutorialScreenshots, Replay) {
    StartAsReturningPlayer();
    Resolve<TutorialData>().SetState(TutorialState::Gameplay);
    Testing::TutorialWalker(*this).WalkUntil([&] { return Find("RankText"); });
    // Once the number has flown from the rank selector into the balloon.
    StepSeconds(TutorialRankTextView::FlightDuration + 0.1);
    SaveScreenshot("tutorial-replay");
}

TEST_F(TutorialScreenshots, DeveloperPanels) {
    const auto photographPanel = [&](const std::string& name) {
        PressKey(Engine::Key::T);
        StepFrames(3);
        SaveScreenshot(name);
    };
    // Set before the start, as the build type belongs to the launch. The same key then opens the
    // panel on the main screen and at the table.
    Options.Configuration = BuildType::TEST;
    StartAsReturningPlayer();
    photographPanel("developer-main-screen");
    StartBotGame();
    StepSeconds(5);
    photographPanel("developer-table");
}

}  // namespace
}  // namespace Skerrow::Game

#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Text.h"
#include "game/model/app/TutorialData.h"
#include "support/game/TutorialWalker.h"

namespace Skerrow::Game {
namespace {

struct TutorialScreenshots : testing::Test, Testing::GameFixture {
    /// One picture of every prompt, numbered in order and named after its step.
    void Photograph(const std::string& prefix, int width, int height) {
        Options.Width = width;
        Options.Height = height;
        StartAsNewcomer();

        Testing::TutorialWalker walker(*this);
        int number = 10;
        walker.OnPrompt = [&](Testing::TutorialPrompt) {
            const std::string step = Base::ToLower(Base::ToString(Resolve<TutorialData>().CurrentStep()));
            SaveScreenshot(Base::Format("{0}-{1}-{2}", prefix, number++, step));
        };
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

}  // namespace
}  // namespace Skerrow::Game

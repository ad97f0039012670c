#include <cstdlib>
#include <tuple>
#include <vector>

#include "e2e/Monkey.h"
#include "engine/host/Host.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInput.h"
#include "game/model/app/TutorialData.h"
#include "support/game/TutorialWalker.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;

/// The seeds that every run tries; MONKEY_SEED in the environment tries another one instead.
std::vector<unsigned long> Seeds() {
    if (const char* chosen = std::getenv("MONKEY_SEED")) return {std::stoul(chosen)};
    return {1, 2, 3, 4, 5};
}

/// Eight runs from different screens make 20,000 frames a seed.
struct MonkeyTest : WholeGame, testing::WithParamInterface<std::tuple<unsigned long, bool>> {
    static constexpr int Frames = 2500;

    static bool HasCompany() { return std::get<1>(GetParam()); }

    static std::uint32_t Seed() {
        return static_cast<std::uint32_t>(std::get<0>(GetParam()) * 2 + (HasCompany() ? 1 : 0));
    }

    /// One decor short of a theme, with plenty to spend.
    static void Enrich(LocalServer::Player& player) {
        player.Coins = 900'000;
        player.Attacks = player.Raids = 2;
        player.GiftReadyAt = {};
        player.MoveToIsland(3, {1, -2, 3, 1, 2});
    }

    void RunAndRecover() {
        Monkey monkey(*this, Seed());
        monkey.HasCompany = HasCompany();
        monkey.Play(Frames);

        Script().BotsTakeSeats = true;
        StepSeconds(1);
        if (Resolve<TutorialData>().State() != TutorialState::Inactive) FinishTutorial();
        if (IsAt(SceneType::InitialScreen)) EnterName();
        ReachMainScreen();
        ExpectTheMainScreenAsTheServerHasIt();
        TapPlay();
    }

    void EnterName() {
        Tap("InitialScreen/Name");
        Type("Robin");
        Tap("Confirm");
        WaitForScene(SceneType::MainMenu);
    }

    void FinishTutorial() {
        if (Find("Stay")) Tap("Stay");
        TutorialWalker walker(*this);
        walker.WantsCardGame = false;
        walker.WalkToEnd();
    }

    /// By way of the game that the monkey has left running or asked for.
    void ReachMainScreen() {
        StepSeconds(6);
        if (Server().TableOf(PlayerId())) WaitForScene(SceneType::Game);
        if (World().FindScene("Game")) {
            Script().Bot = LocalServer::BotStyle::AlwaysPass;
            PlayToTheEnd();
        }
        ClearMainScreen();
    }
};

// Named as "InCompany" where MONKEY_SEED chose the seed, and as "InCompany_3" for the third of the usual ones.
INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Combine(testing::ValuesIn(Seeds()), testing::Bool()),
                         [](const auto& test) {
                             const std::string name = std::get<1>(test.param) ? "InCompany" : "Alone";
                             return std::getenv("MONKEY_SEED") ? name
                                                               : name + "_" + std::to_string(std::get<0>(test.param));
                         });

TEST_P(MonkeyTest, FromTheFirstLaunch) {
    Launch();
    RunAndRecover();
}

TEST_P(MonkeyTest, FromTheNameEntry) {
    Server().OnSignUp(Enrich);
    StartAtNameEntry();
    RunAndRecover();
}

TEST_P(MonkeyTest, OnTheMainScreen) {
    Script().BotsTakeSeats = false;
    Script().HostsAnswer = LocalServer::HostAnswer::Reject;
    StartAsReturningPlayer(Enrich);
    RunAndRecover();
}

TEST_P(MonkeyTest, AtTheTable) {
    StartAsReturningPlayer();
    StartBotGame();
    RunAndRecover();
}

struct TapTargetsTest : WholeGame {};

// A play button that has slid below the screen once let the monkey look for an opponent from under the loading screen
// of the tutorial, whose card game the server's table then overran.
TEST_F(TapTargetsTest, LieOnTheScreenThoughAWidgetBelowItStillAnswers) {
    StartAsReturningPlayer();
    Tap("MapButton");
    StepSeconds(1);
    const Engine::Rect screen = Engine::Rect::Between({}, Engine::Host::Current().Screen().Size());
    const Engine::Vector2 play = ScreenPointOf(Get("PlayButton"));
    ASSERT_FALSE(screen.Contains(play));
    ASSERT_TRUE(Engine::UiInput::HitTest(play));

    const std::vector<Engine::Vector2> targets = TapTargets();
    EXPECT_FALSE(targets.empty());
    for (const Engine::Vector2 point : targets) EXPECT_TRUE(screen.Contains(point)) << point.X << ", " << point.Y;
}

}  // namespace
}  // namespace Testing

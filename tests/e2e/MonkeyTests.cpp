#include <cstdlib>

#include "e2e/Monkey.h"
#include "game/model/app/TutorialData.h"
#include "support/game/TutorialWalker.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;

/// Eight runs from different screens make 20,000 frames. MONKEY_SEED in the environment tries other luck.
struct MonkeyTest : WholeGame, testing::WithParamInterface<bool> {
    static constexpr int Frames = 2500;

    static std::uint32_t Seed() {
        const char* chosen = std::getenv("MONKEY_SEED");
        return (chosen ? std::stoul(chosen) : 1) * 2 + (GetParam() ? 1 : 0);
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
        monkey.HasCompany = GetParam();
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

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "InCompany" : "Alone"; });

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

}  // namespace
}  // namespace Testing

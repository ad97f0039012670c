/*
 * Drives scene changes in the running game and checks which scenes remain, which one is active and
 * which completion was signalled last. The tests disturb the flow with a second switch, a dropped
 * connection or a missing name, and then wait for the scene where it must settle. The last one
 * loads bare scenes by hand to see a singleton survive the unloading of its own.
 */
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "shell/ShellFixture.h"
#include "shell/flow/PrototypeDisconnectHolder.h"
#include "shell/flow/SceneBehaviourSingleton.h"

namespace Skerrow::Game {
namespace {

using namespace testing;

struct SceneFlowTest : ShellFixture {
    std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (const auto& scene : World().Scenes()) names.push_back(scene->Name());
        return names;
    }

    void Switch(SceneType scene) { Resolve<SceneData>().SwitchScene(scene); }
};

TEST_F(SceneFlowTest, ASwitchThatIsOvertakenAtAnyMomentLeavesOnlyTheLastScene) {
    StartAsReturningPlayer();
    const auto& completions = Record<SceneChangeCompleteSignal>();

    // From while the loading screen rises, over the unload and the load, to while it sinks again.
    for (const int framesAfterCover : {-1, 0, 1, 2, 3, 6}) {
        SCOPED_TRACE(framesAfterCover);
        // The record keeps the completions of earlier rounds, so only growth beyond this count
        // proves a new one.
        const std::size_t before = completions.size();
        Switch(SceneType::InitialScreen);
        // From 0 on, frames count from the moment the world starts to change scenes: 3 overtakes
        // the switch three frames later. With -1 there is no such wait.
        if (framesAfterCover >= 0) WaitUntil([&] { return World().IsChangingScenes(); });
        StepFrames(framesAfterCover);
        Switch(SceneType::MainMenu);
        WaitForScene(SceneType::MainMenu);

        // The match is exact and in order, so a leftover InitialScreen or a second MainMenu fails.
        EXPECT_THAT(SceneNames(), ElementsAre("Persistent", "Loader", "Common", "MainMenu"));
        EXPECT_EQ(World().ActiveScene().Name(), "MainMenu");
        ASSERT_GT(completions.size(), before);
        EXPECT_EQ(completions.back().NewScene, SceneType::MainMenu);
    }
}

TEST_F(SceneFlowTest, ALostConnectionComesBackAtOnceEvenDuringASwitch) {
    StartAsReturningPlayer();
    Server().Drop(PlayerId());
    // Without this wait, the old connection could still satisfy `WaitUntilConnected` below.
    WaitUntil([&] { return Resolve<ConnectionData>().State() == ConnectionState::NotConnected; });
    Switch(SceneType::InitialScreen);

    WaitUntilConnected(2.5);
    WaitForScene(SceneType::MainMenu);
}

TEST_F(SceneFlowTest, APlayerWithoutANameIsAskedForOneBeforeAnythingIsSent) {
    StartAsReturningPlayer();
    StepSeconds(1);
    // Drops the requests of the start, so that those found later were made after this point.
    Server().Journal().Http.clear();
    AddComponent<Controllers::PrototypeDisconnectHolder>().Disconnect();
    WaitForScene(SceneType::InitialScreen);
    EXPECT_THAT(Requests("/api/"), IsEmpty());

    Me().SetName("Wren");
    Fire<ConnectionFlowStartSignal>();
    WaitForScene(SceneType::MainMenu);
}

struct Lone : Tessorix::SceneBehaviourSingleton<Lone> {};

TEST_F(SceneFlowTest, ASingletonOutlivesItsSceneAndSuffersNoSecond) {
    const auto install = [](Engine::Scene& scene) { scene.AddObject("Lone").AddComponent<Lone>(); };
    LoadScene("First", install);
    // Kept only to compare addresses; it is not dereferenced after the scene is unloaded.
    const Lone* first = Lone::Instance();
    UnloadScene("First");
    const Engine::Scene& second = LoadScene("Second", install);
    // The second scene's object gets one frame to go before the scene must be empty.
    StepFrame();

    // Comes first because two null pointers would also pass as equal.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Lone::Instance(), first);
    EXPECT_THAT(second.Roots(), IsEmpty());
}

}  // namespace
}  // namespace Skerrow::Game

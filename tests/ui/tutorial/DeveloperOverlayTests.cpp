/*
 * Runs the whole game in its test configuration and works the developer panel as a tester would.
 * Push opens the panel if needed, searches it with the pointer for a widget by its ImGui label and
 * taps it. The outcome is then read from the scene, from resolved models or from recorded signals.
 * Recording has to start before the button is pushed, and most outcomes need a wait because they
 * arrive some frames later.
 */
#include <gmock/gmock.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "base/Format.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/host/Host.h"
#include "engine/ui/InputField.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/islands/Island.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/user/MyUserData.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "support/game/TableFixture.h"
#include "ui/meta/islands/IslandView.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/table/board/PassView.h"
#include "ui/table/developer/PreLoadTester.h"
#include "ui/table/gains/ItemViewsManager.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Views::Testers::TesterBase;

struct DeveloperOverlayTest : testing::Test, Testing::TableFixture {
    // Set before a game is launched. The production test overrides it in its first line, also
    // ahead of the launch.
    DeveloperOverlayTest() { Options.Configuration = BuildType::TEST; }

    // Looks the panel up afresh on every call, as scenes bring their own, and gives null while
    // there is none. Open and Push need a scene that has one.
    TesterBase* Panel() { return World().FindComponent<TesterBase>(); }

    // The key is pressed just when the panel is closed, since pressing it on an open one could
    // shut it. The two frames let ImGui lay out the window that Push searches.
    void Open() {
        if (!Panel()->IsOpen()) PressKey(Engine::Key::T);
        StepFrames(2);
    }

    /// Opens the panel, feels over it for the widget with that label, and taps it.
    void Push(const char* label) {
        Open();
        // Picks the first active window that is not ImGui's built-in fallback. It relies on Open
        // having left one showing.
        const auto shown = std::ranges::find_if(GImGui->Windows,
                                                [](const ImGuiWindow* w) { return w->Active && !w->IsFallbackWindow; });
        ImGuiWindow& window = **shown;
        const float pixels = Options.Width / Engine::GuiPanel::ScreenWidth;
        // Probes rows 15 units apart at four columns. A widget is found if one of these points
        // falls on it, so a new one that is small or lies elsewhere may need another column or a
        // finer step.
        for (float y = window.Pos.y + 12; y < window.Pos.y + window.Size.y; y += 15) {
            for (const float x : {90.0f, 145.0f, 230.0f, 272.0f}) {
                // ImGui measures down from the top and the pointer up from the bottom. With a
                // scale of 1.5 and a height of 960, a y of 12 becomes 942.
                const Engine::Vector2 point{x * pixels, Options.Height - y * pixels};
                Engine::Input::MovePointer(point);
                // ImGui works out what is hovered while drawing, so each point needs a frame. The
                // tiny step keeps the search from moving the game's clock: 160 points take 0.016
                // seconds.
                StepFrame(0.0001);
                // The id is hashed from the full label, including what follows ##, which is how
                // two buttons that both read Disable are kept apart. It is taken at the window's
                // top level, so a widget inside a pushed id would not match.
                if (GImGui->HoveredId != window.GetID(label)) continue;
                TapAt(point);
                // Gives the panel one more frame to act on the tap before the caller looks at the
                // result.
                return StepFrame();
            }
        }
        // Ends Push but not the test that called it; the following lines of the test still run.
        FAIL() << "The panel shows no " << label;
    }

    // The tap puts the cursor in the field, and Return confirms the text.
    void Enter(const char* field, const std::string& text) {
        Push(field);
        Type(text);
        PressKey(Engine::Key::Return);
    }
};

TEST_F(DeveloperOverlayTest, AProductionBuildHasNone) {
    Options.Configuration = BuildType::PROD;
    StartAsReturningPlayer();
    EXPECT_FALSE(World().FindObject("Tester"));
    StartBotGame();
    EXPECT_FALSE(World().FindObject("Tester"));
}

TEST_F(DeveloperOverlayTest, OpensWithTheKeyOrAThirdFingerAndTheFirstOneGoesWithTheSplash) {
    LaunchAsReturningPlayer();
    WaitUntil([&] { return Panel(); });
    PressKey(Engine::Key::T);
    ASSERT_TRUE(Panel()->IsOpen());
    WaitForScene(SceneType::MainMenu);
    EXPECT_FALSE(World().FindComponent<Views::Testers::PreLoadTester>());

    // Holds the first finger down; the counts below are those in addition to it.
    Press({5, 480});
    // The panel reacts when the number of extra fingers rises to two. Going from three back to
    // two, or down to one, leaves it open, and rising to two a second time closes it.
    for (const auto& [extraFingers, open] :
         {std::pair{1, false}, {2, true}, {3, true}, {2, true}, {1, true}, {2, false}}) {
        Engine::Input::SetExtraFingers(extraFingers);
        StepFrames(3);
        EXPECT_EQ(Panel()->IsOpen(), open) << extraFingers;
    }
    Engine::Input::SetExtraFingers(0);
    Release();

    Push("x");
    EXPECT_FALSE(Panel()->IsOpen());
}

TEST_F(DeveloperOverlayTest, SwitchingAndClearingQuitAndTakeEffectAtTheNextStart) {
    StartAsReturningPlayer();
    Push("Clear Prefs");
    EXPECT_TRUE(Host().HasQuit());
    // Clearing has removed the saved progress, so this start leads straight into the game scene as
    // for a new player.
    Launch();
    WaitForScene(SceneType::Game);
    EXPECT_EQ(Resolve<TutorialData>().State(), TutorialState::FirstTime);
    EXPECT_FALSE(Resolve<GameServerData>().IsServerwiseProduction());

    Push("Switch");
    EXPECT_TRUE(Host().HasQuit());
    // The switch is read at the next start. Progress is still that of a new player, so the game
    // scene comes first again.
    Launch();
    WaitForScene(SceneType::Game);
    EXPECT_TRUE(Resolve<GameServerData>().IsServerwiseProduction());
}

TEST_F(DeveloperOverlayTest, PlaysTheTablesEffects) {
    // Keeps the turn from running out while the effects are played one after another.
    Script().TurnsTimeOut = false;
    Deal(Opener::Me);
    const auto isShown = [&](Item item) {
        return Resolve<ItemViewsManager>().GetItemGainedView(item)->Object().IsActive();
    };

    for (const Item item : {Item::Defense, Item::Start, Item::Attack, Item::Raid}) {
        Push(Base::Format("Test {0} Gain", item).c_str());
        // Pushing the button closes the panel at once, while the gain itself appears after a delay
        // of about a second.
        EXPECT_FALSE(Panel()->IsOpen() || isShown(item));
        StepSeconds(1.05);
        EXPECT_TRUE(isShown(item)) << Base::EnumName(item);
    }
    Push("Test Attack Gain");
    // Attack and Raid are both still showing from the loop, and another Attack gain is on its way.
    // Disabling has to hide what is there and also stop the one that is pending, hence the wait
    // before looking. Unlike the gain buttons, it leaves the panel open.
    Push("Disable##Attack");
    Push("Disable##Raid");
    StepSeconds(1.05);
    EXPECT_TRUE(Panel()->IsOpen());
    EXPECT_FALSE(isShown(Item::Attack) || isShown(Item::Raid));

    for (const auto& [button, gain] : {std::pair{"Low", "+10"}, {"High", "+40"}}) {
        Push(button);
        WaitUntil([&, gain = gain] { return FindText(gain); });
        // Waits for the display to go before the next button, so that the two gains do not
        // overlap.
        WaitUntil([&] { return !Find("LowerDisplay"); });
    }
    for (int count = 1; count <= 4; ++count) {
        Push(Base::Format("{0} Card(s)", count).c_str());
        WaitUntil([&] { return Resolve<PassView>().GetSystem(count)->Object().IsActive(); }, 1);
    }
}

TEST_F(DeveloperOverlayTest, BreaksAndEndsAGame) {
    Deal(Opener::Me);
    const auto& resumed = Record<ReconnectSignal>();
    Push("Disconnect");
    WaitUntil([&] { return !resumed.empty(); });
    WaitForScene(SceneType::Game);

    EXPECT_FALSE(Find("BackToMainMenu"));
    Push("Force End Game");
    // Closes the panel so that it does not lie over the button tapped next.
    Push("x");
    WaitUntil([&] { return Find("BackToMainMenu"); });
    Tap("BackToMainMenu");
    // The current scene is already updated by the tap itself, without a wait.
    EXPECT_EQ(Resolve<SceneData>().CurrentScene, SceneType::MainMenu);
}

TEST_F(DeveloperOverlayTest, AttacksTheIslandThatTheFieldsNameIfThereIsOne) {
    StartAsReturningPlayer();
    std::vector<std::pair<int, std::size_t>> targets;
    Base::Subscription watching =
        Resolve<Engine::SignalBus>().Subscribe<MainScreenTargetIslandSpawnedSignal>([&](const auto& signal) {
            targets.emplace_back(signal.Island.Island()->Id, signal.Island.Island()->Decors.size());
        });
    const auto strike = [&](const char* button) {
        Push(button);
        // Gives the state time to leave Default. Waiting for Default straight after the push could
        // succeed before the strike has begun.
        StepSeconds(1);
        WaitUntil([&] { return Resolve<Views::MainScreenData>().State() == MainScreenState::Default; });
        WaitForScene(SceneType::MainMenu);
    };

    strike("Attack");
    Enter("##Island", "4");
    strike("Raid");
    Enter("##Decor", "6");
    strike("Attack");
    strike("Reflect");
    Enter("##Theme", "two");
    strike("Raid");
    // Five strikes give three targets, so two of them spawned no island, and the game still came
    // back to the main menu. With 4 and 6 entered, the target has id 103 and six decorations.
    EXPECT_THAT(targets, ElementsAre(std::pair{100, 3}, std::pair{103, 6}, std::pair{103, 6}));
}

TEST_F(DeveloperOverlayTest, ShowsRewardsAndInvitations) {
    StartAsReturningPlayer();
    Push("Random Collect View");
    WaitUntil([&] { return Find("Collect"); });
    // A tap on the panel must stop there. Behind this button lies a sign that would open the
    // choice of decorations.
    EXPECT_FALSE(FindText("CHOOSE A DECORATION")) << "The tap went through to the sign behind the panel";
    Push("Hide Collect View");
    WaitUntil([&] { return !Find("Collect"); });
    Push("Winner Bonus Collect");
    WaitUntil([&] { return Find("Collect/Card0"); });
    Push("Confirm Collect");
    WaitUntil([&] { return !Find("Collect"); });

    auto& challenges = Resolve<ChallengeManager>();
    // Pushed with no invitation waiting, to show that this does no harm before the real round of
    // receiving and accepting.
    Push("Accept Invitation");
    Push("Receive Invitation");
    ASSERT_TRUE(challenges.CurrentReceivedChallengeInvitation);
    Push("Accept Invitation");
    EXPECT_FALSE(challenges.CurrentReceivedChallengeInvitation);

    const auto& gifts = Record<MerrinsGiftClaimResponseSignal>();
    Push("Fill Reward");
    EXPECT_TRUE(Resolve<MyUserData>().MerrinsGift.IsReady());
    Push("Give Reward");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].ClaimedReward.Amount, 1000);
}

TEST_F(DeveloperOverlayTest, StirsUpTheRestOfTheMainScreen) {
    StartAsReturningPlayer();
    for (const auto& [button, effect] : {std::pair{"Toggle Godrays", "Sun"}, {"Toggle Flecks", "LightFlecks"}}) {
        // Makes sure the effect is there to begin with; otherwise its absence after the push would
        // prove nothing.
        ASSERT_TRUE(Find(effect));
        Push(button);
        EXPECT_FALSE(Find(effect));
    }

    const int starts = Resolve<MyUserData>().Start.Amount();
    Push("Increment Start");
    EXPECT_EQ(Resolve<MyUserData>().Start.Amount(), starts + 1);

    Push("Throw Exception");
    // Takes the error out of the log and expects exactly one, so the exception is reported and the
    // game runs on.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test Exception")));

    auto& ads = Resolve<Platform::DesktopAdsSdk>();
    for (const auto& [button, seconds] :
         {std::pair{"Interstitial", ads.InterstitialSeconds}, {"Rewarded Video", ads.RewardedVideoSeconds}}) {
        Push(button);
        WaitUntil([&] { return ads.Playing().has_value(); });
        EXPECT_EQ(ads.Playing()->Length, seconds);
        ads.Skip();
        // Leaves time for the skipped ad to wind up before the panel is used for the next.
        StepSeconds(2);
    }
    Push("Energy Ad");
    WaitUntil([&] { return Find("EnergyAd"); });

    const auto& changes = Record<ConnectionStateChangeSignal>();
    Push("Disconnect");
    WaitUntil([&] { return !changes.empty(); });
    EXPECT_EQ(changes.front().State, ConnectionState::NotConnected);
}

TEST_F(DeveloperOverlayTest, TheWidgetsStoreWhatIsEntered) {
    StartAsReturningPlayer();
    auto& servers = Resolve<GameServerData>();
    Open();
    EXPECT_FALSE(Find("ServerSetter/Address"));
    // These widgets are objects in the scene and not ImGui ones, so they are tapped by name
    // instead of through Push.
    Tap("ServerSetter/Override");
    // Switching the override on fills in the first host of the list, so there is a usable value
    // before anything is typed.
    EXPECT_EQ(servers.OverrideHost.Value(), servers.HostList.at(0));

    const auto enterPort = [&](std::string text) {
        // Emptied first, so that the typed text replaces the old port instead of being added to
        // it.
        Get("ServerSetter/Port").GetComponent<Engine::InputField>().SetText("");
        Tap("ServerSetter/Port");
        Type(std::move(text));
        PressKey(Engine::Key::Return);
        return servers.OverridePort.Value();
    };
    // Text that is no number gives the first listed port to begin with. Once 4242 has been
    // entered, the same text gives 4242, even after the connection info was cleared.
    EXPECT_EQ(enterPort("none"), servers.PortList.at(0));
    EXPECT_EQ(enterPort("4242"), 4242);
    servers.ClearServerConnectionInfo();
    EXPECT_EQ(enterPort("none"), 4242);

    Tap("ServerSetter/Override");
    // Switching the override off empties the host but keeps the port.
    EXPECT_EQ(servers.OverrideHost.Value(), "");
    EXPECT_EQ(servers.OverridePort.Value(), 4242);

    Tap("ProductionSetter/Production");
    EXPECT_TRUE(servers.IsProductionWebOverride.Value());
}

}  // namespace
}  // namespace Skerrow::Game

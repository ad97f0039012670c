/*
 * Checks which clips the audio device starts in answer to signals, scene changes and direct calls
 * to the audio controllers. The fixture appends the key of each clip to Played, and HeardWithin
 * steps time, then hands that list over and empties it, so each expectation covers only what
 * started since the last one. The tests that build a controller of their own clear Played first,
 * because the menu's music is already in it.
 */
#include "engine/audio/AudioDevice.h"
#include "game/foundation/audio/AudioMixerService.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/signals/UiSignals.h"
#include "shell/ShellFixture.h"
#include "shell/audio/GameAudioController.h"
#include "shell/audio/MainMenuAudioController.h"

namespace Skerrow::Game::Controllers {
namespace {

using namespace testing;

struct AudioCueTest : ShellFixture {
    AudioCueTest() {
        LaunchAsReturningPlayer();
        // Subscribed before the wait, because the menu's music starts during it and would
        // otherwise be missed.
        Listening = Engine::AudioDevice::Find()->OnPlay.Subscribe([this](auto& clip) { Played.push_back(clip.Key()); });
        WaitForScene(SceneType::MainMenu);
    }

    /// What has started since the last call, by the end of that time.
    std::vector<std::string> HeardWithin(double seconds) {
        StepSeconds(seconds);
        return std::exchange(Played, {});
    }

    std::vector<std::string> Played;
    // Declared after Played, so it is destroyed before the list that its handler writes to.
    Base::Subscription Listening;
};

TEST_F(AudioCueTest, EachScreenHasItsMusicAndButtonsTheirClicks) {
    EXPECT_THAT(HeardWithin(0), ElementsAre("MainMenuMusic"));
    Fire(ButtonClickedSignal{ButtonType::Standard});
    Fire(ButtonClickedSignal{ButtonType::Bottom});
    Fire(StandardPanelShowHideSignal{.Show = true});
    Fire(StandardPanelShowHideSignal{.Show = false});
    // Four signals give three clips, as showing a panel is silent and only hiding it gives
    // "Close".
    EXPECT_THAT(HeardWithin(0), ElementsAre("Button", "BottomButton", "Close"));

    StartBotGame();
    EXPECT_THAT(HeardWithin(0), ElementsAre("InGameMusic"));
    Resolve<SceneData>().SwitchScene(SceneType::InitialScreen);
    EXPECT_THAT(HeardWithin(3), IsEmpty());
}

TEST_F(AudioCueTest, OnlyThePlayersOwnThrowsAndTimeOutsAreHeard) {
    MyPlayer me;
    Opponent opponent;
    GameAudioController table(Resolve<Tarnwick::Audio::AudioMixerService>(), Resolve<AudioClipsData>(), me);
    Played.clear();

    table.OnThrowCardMove({{.Player = opponent}});
    table.OnPassMove({{.Player = opponent, .ClearedPileAmount = 2, .IsTimeout = true}});
    // The opponent's throw and time-out add nothing here. Only the pass is heard, and its second
    // clip falls in the next 0.1 seconds.
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("PassDrawCard"));
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("Pass"));

    table.OnThrowCardMove({{.Player = me}});
    table.OnPassMove({{.Player = me, .IsTimeout = true}});
    // No cleared pile is given this time, so "Pass" does not follow.
    EXPECT_THAT(HeardWithin(1), ElementsAre("CardThrow", "Timeout", "PassDrawCard"));
}

TEST_F(AudioCueTest, ASecondConstructionTakesOverTheHammering) {
    const auto menu = Project().Create<MainMenuAudioController>();
    const auto flow = std::make_shared<ConstructionFlow>(std::make_shared<Island>(1, 1, 1, 1), 0);
    Played.clear();
    menu->OnConstructionFlowStateChange({flow});
    EXPECT_THAT(HeardWithin(1), IsEmpty());

    flow->SetFlowState(ConstructionFlowState::Succeeded);
    menu->OnConstructionFlowStateChange({flow});
    EXPECT_EQ(HeardWithin(1.1), std::vector<std::string>(5, "Construction"));

    menu->OnConstructionFlowStateChange({flow});
    std::vector<std::string> whole(10, "Construction");
    whole.push_back("ConstructionComplete");
    // The second call starts the ten strokes anew. Had the first series gone on as well, its
    // remaining strokes would be counted here too.
    EXPECT_EQ(HeardWithin(2.1), whole);
}

}  // namespace
}  // namespace Skerrow::Game::Controllers

/*
 * Checks the application's state models: those that persist, wired in a container over simulated
 * preferences, and the scene and loading models, which are built directly. The persistence cases
 * change a model, relaunch with the clock moved on, and fetch the model again to see what was
 * kept. The others subscribe to changes and compare the recorded order, which also shows the calls
 * that must raise nothing.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/audio/AudioMixerService.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/ads/MoPubAdUnitsData.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/SettingsData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/signals/SceneSignals.h"
#include "game/model/signals/TutorialSignals.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/MyUserData.h"
#include "support/host/HostFixture.h"

namespace Skerrow::Game {
namespace {

using Base::TimeSpan;
using testing::ElementsAre;

/// The persisted models, wired by the container as in the application.
class StoredModels : public testing::Test, protected Testing::HostFixture {
protected:
    StoredModels() { Install(); }

    void Install() {
        Project().Bind(settings);
        Project().Bind<Engine::SignalBus>();
        Project().Bind<BuildData>();
        Project().Bind<GameServerData>();
        Project().Bind<IPrefsManager, GamePrefsManager>();
        Project().Bind<MyUserData>();
        Project().Bind<CredentialData>();
        Project().Bind<CCPAData>();
        Project().Bind<SkerrowAdData>();
        Project().Bind<TutorialData>();
        Project().Bind<IAdUnitsData, MoPubAdUnitsData>();
    }

    // Restart leaves the project without its bindings, so they are installed again; models have to
    // be fetched anew with Get afterwards. The fixture's settings object is outside all this and
    // keeps its values.
    void Relaunch(double hoursLater = 0) {
        Clock().Advance(TimeSpan::FromHours(hoursLater));
        Restart();
        Install();
    }

    template <class Model>
    Model& Get() {
        return Project().Resolve<Model>();
    }

    DeploymentSettings settings{.Configuration = BuildType::PROD,
                                .ProductionWebUrl = "https://live.example/api/",
                                .DevelopmentWebUrl = "https://dev.example/api/",
                                .RewardedIds = {.Dev = "dev", .Phone = "phone", .Tablet = "tablet"}};
};

// The token lasts 2 hours, so it is there after one relaunch of an hour and gone after the second,
// at exactly 2 hours. The user id is larger than 32 bits can hold, and the description masks both
// tokens.
TEST_F(StoredModels, CredentialsSurviveARestartAndTheTokenExpiresOnTime) {
    Get<CredentialData>().IdentifyToken.SetValue("identity");
    Get<CredentialData>().UserToken.Set("secret", TimeSpan::FromHours(2));
    Get<CredentialData>().UserId.SetValue(5'000'000'001);

    Relaunch(1);
    EXPECT_EQ(Get<CredentialData>().IdentifyToken.Value(), "identity");
    EXPECT_EQ(Get<CredentialData>().UserToken.TryGet(), "secret");
    EXPECT_EQ(Get<CredentialData>().ToString(), "IdentifyToken : *** UserToken : *** UserId : 5000000001");

    Relaunch(1);
    EXPECT_EQ(Get<CredentialData>().UserToken.TryGet(), std::nullopt);
}

TEST_F(StoredModels, NoOtherUserCanReadTheFileThatHoldsTheTokens) {
    Get<CredentialData>().IdentifyToken.SetValue("identity");
    Relaunch();
    int holders = 0;
    for (const auto& file : std::filesystem::directory_iterator(Host().DataPath())) {
        if (Base::ReadFile(file.path())->find("identity") == std::string::npos) continue;
        ++holders;
        using enum std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), owner_read | owner_write);
    }
    // Without this count the test would also pass if no file held the token.
    EXPECT_EQ(holders, 1);
}

// Clearing works on the stored data: the model in memory still says "Ada" until the relaunch,
// which then finds no name and no token. The port override is kept.
TEST_F(StoredModels, ClearingForgetsThePlayerButNotTheOverrides) {
    Get<MyUserData>().SetName("Ada");
    Get<CredentialData>().UserToken.Set("secret", TimeSpan::FromHours(2));
    Get<GameServerData>().OverridePort.SetValue(80);
    Get<IPrefsManager>().ClearData();
    EXPECT_EQ(UserData(Get<MyUserData>()).Name(), "Ada");

    Relaunch();
    EXPECT_EQ(Get<MyUserData>().Name(), "");
    EXPECT_FALSE(Get<CredentialData>().UserToken.Valid());
    EXPECT_EQ(Get<GameServerData>().OverridePort.Value(), 80);
}

// The override switches the address and drops the suffix of the preference keys, but the ad unit
// still follows the build's configuration and stays "dev".
TEST_F(StoredModels, ATestBuildKeepsToTheDevelopmentServersUnlessOverridden) {
    settings.Configuration = BuildType::TEST;
    EXPECT_EQ(Get<GameServerData>().WebUrl(), settings.DevelopmentWebUrl);
    EXPECT_EQ(Get<IPrefsManager>().GetPrefKey(SkerrowGamePref::GamesPlayed), "GamesPlayed_DEV");

    Get<GameServerData>().IsProductionWebOverride.SetValue(true);
    EXPECT_EQ(Get<GameServerData>().WebUrl(), settings.ProductionWebUrl);
    EXPECT_EQ(Get<IPrefsManager>().GetPrefKey(SkerrowGamePref::GamesPlayed), "GamesPlayed");
    EXPECT_EQ(Get<IAdUnitsData>().GetAdUnitId(AdType::Rewarded), "dev");
}

TEST_F(StoredModels, TheBuildIsDescribedByItsConfigurationAsset) {
    EXPECT_THAT(Get<BuildData>().Version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_GE(Get<BuildData>().BuildNumber, 0);
}

// The same pixels on a screen of fewer dots per inch make a larger one: the diagonal of about 2203
// pixels is 5.2 inches at 420 and 7.3 at 300.
TEST_F(StoredModels, AdUnitsFollowTheSizeOfTheScreen) {
    Host().Screen() = {.Width = 1080, .Height = 1920, .Dpi = 420};
    EXPECT_EQ(Get<IAdUnitsData>().GetAdUnitId(AdType::Rewarded), "phone");
    Host().Screen().Dpi = 300;
    EXPECT_EQ(Get<IAdUnitsData>().GetAdUnitId(AdType::Rewarded), "tablet");
}

// The first decrement finds nothing left and stays at 0, without costing the later limit anything.
// The day starts with the first counted ad: after 20 hours 2 remain, a second ad leaves 1 at 23
// hours, and at 24 hours the full 3 are back. Setting the limit at each login must not refill the
// count before that.
TEST_F(StoredModels, TheAdLimitLastsADayFromTheFirstAdAcrossRestarts) {
    constexpr SkerrowAdType Energy = SkerrowAdType::Energy;
    const auto remainingAtLoginAfter = [this](double hours) {
        Relaunch(hours);
        Get<SkerrowAdData>().SetLimit(Energy, 3);
        return Get<SkerrowAdData>().GetRemainingAdAmount(Energy);
    };
    Get<SkerrowAdData>().DecrementRemainingAdAmount(Energy);
    EXPECT_EQ(Get<SkerrowAdData>().GetRemainingAdAmount(Energy), 0);

    EXPECT_EQ(remainingAtLoginAfter(0), 3);
    Get<SkerrowAdData>().DecrementRemainingAdAmount(Energy);
    EXPECT_EQ(remainingAtLoginAfter(20), 2);
    Get<SkerrowAdData>().DecrementRemainingAdAmount(Energy);
    EXPECT_EQ(remainingAtLoginAfter(3), 1);
    EXPECT_EQ(remainingAtLoginAfter(1), 3);
}

// The first four variants make a single change between them, so the lower-case "optedin" does not
// count as OptedIn, and a variant that leaves the state as it was raises no event.
TEST_F(StoredModels, ThePrivacyStateFollowsKnownVariantsOnly) {
    std::vector<CCPAState> changes;
    const auto subscription = Get<CCPAData>().StateChange.Subscribe([&](CCPAState state) { changes.push_back(state); });
    for (const char* variant : {"optedin", "control", "holdout", "InCaNoStatus", "OptedIn", "OptedOut"}) {
        Get<CCPAData>().SetStateViaVaroExperimentVariant(variant);
    }
    EXPECT_THAT(changes, ElementsAre(CCPAState::DontShow, CCPAState::OptedIn, CCPAState::OptedOut));
    Relaunch();
    EXPECT_EQ(Get<CCPAData>().State(), CCPAState::OptedOut);
}

TEST_F(StoredModels, AMutedSwitchSilencesTheMixerFromTheStart) {
    SettingsData(AddComponent<Tarnwick::Audio::AudioMixerService>()).SetMusicActive(false);
    Relaunch();
    auto& mixer = AddComponent<Tarnwick::Audio::AudioMixerService>();
    // Constructing this applies the stored switches to the new mixer, so it has to come before the
    // volumes are read.
    const SettingsData switches(mixer);
    EXPECT_EQ(mixer.MusicVolume(), 0);
    EXPECT_EQ(mixer.SfxVolume(), 1);
}

TEST_F(StoredModels, OnlyAPlayerWithoutANicknameStartsInTheTutorial) {
    auto& bus = Get<Engine::SignalBus>();
    bus.Declare<TutorialStateChangeSignal, TutorialStepSignal>();
    std::vector<std::string> fired;
    Base::Owner owner;
    owner.Keep(bus.Subscribe<TutorialStateChangeSignal>(
        [&](const auto& signal) { fired.push_back(Base::Format("{0}>{1}", signal.OldState, signal.NewState)); }));
    owner.Keep(bus.Subscribe<TutorialStepSignal>(
        [&](const auto& signal) { fired.push_back(Base::Format("{0}>{1}", signal.PrevStep, signal.NewStep)); }));

    // The first Get creates the model, which announces FirstTime at once; the signals must be
    // declared and subscribed to before it.
    auto& tutorial = Get<TutorialData>();
    // Repeating Deck raises nothing, and neither does going to None. The step is changed all the
    // same, so Pass reports None as its previous step.
    for (const auto step : {TutorialStep::Deck, TutorialStep::Deck, TutorialStep::None, TutorialStep::Pass}) {
        tutorial.SetCurrentStep(step);
    }
    tutorial.TurnId = 4;
    // Leaving the tutorial resets the step and the turn, with no step signal for it.
    tutorial.SetState(TutorialState::Inactive);
    EXPECT_THAT(fired, ElementsAre("Inactive>FirstTime", "None>Deck", "None>Pass", "FirstTime>Inactive"));
    EXPECT_EQ(tutorial.CurrentStep(), TutorialStep::None);
    EXPECT_EQ(tutorial.TurnId, 0);

    Get<MyUserData>().SetName(MyUserData::GenerateRandomNickname());
    Relaunch();
    EXPECT_THAT(Get<MyUserData>().Name(), testing::MatchesRegex("G[0-9]{6}"));
    EXPECT_EQ(Get<TutorialData>().State(), TutorialState::Inactive);
}

// The second switch to Game raises nothing. MainMenu's completion comes when Game is already the
// current scene and is ignored, so one completion is reported.
TEST(SceneData, OnlyTheCurrentSceneCompletesAChange) {
    Engine::SignalBus bus;
    bus.Declare<SceneChangeInitiateSignal, SceneChangeCompleteSignal>();
    SceneData scenes;
    const SceneDataSignalsAdapter adapter(bus, scenes);
    std::string fired;
    // The pattern is captured by value, because it is a parameter that is gone when the returned
    // handler runs.
    const auto note = [&](const char* pattern) {
        return
            [&, pattern](const auto& signal) { fired += Base::Format(pattern, signal.PreviousScene, signal.NewScene); };
    };
    const auto begins = bus.Subscribe<SceneChangeInitiateSignal>(note("{0}>{1} "));
    const auto ends = bus.Subscribe<SceneChangeCompleteSignal>(note("done:{0}>{1} "));

    for (const auto scene : {SceneType::MainMenu, SceneType::Game, SceneType::Game}) scenes.SwitchScene(scene);
    for (const auto scene : {SceneType::MainMenu, SceneType::Game}) scenes.CompleteOngoingSceneChange(scene);
    EXPECT_EQ(fired, "None>MainMenu MainMenu>Game done:MainMenu>Game ");
}

class Loading : public testing::Test {
protected:
    LoadingData::Action Say(std::string word) {
        return [this, word] { events.push_back(word); };
    }

    LoadingData loading;
    std::vector<std::string> events;
    // These two serve by their addresses, which tell one holder of the loading screen from
    // another; their values do not matter.
    const int first = 0;
    const int second = 0;
    const Base::Subscription states =
        loading.OnLoadingStateChange.Subscribe([this](LoadingState state) { events.push_back(Base::ToString(state)); });
};

// A second BeginLoading with the same holder replaces its action, and a report that does not fit
// the state is ignored, like the early Unloaded. "second" runs at once because the cover is
// already up. Unloading starts when the last holder ends, and the post actions, even one from a
// stranger, wait until NotLoading.
TEST_F(Loading, ActionsRunUnderTheCoverAndPostActionsAfterIt) {
    loading.BeginLoading(&first, Say("replaced"));
    loading.BeginLoading(&first, Say("first"));
    loading.Unloaded();
    loading.LoadingInitiated();
    loading.BeginLoading(&second, Say("second"));
    loading.EndLoading(&first, Say("after first"));
    loading.EndLoading(this, Say("after a stranger"));
    loading.EndLoading(&second);
    loading.LoadingInitiated();
    loading.Unloaded();
    EXPECT_THAT(events, ElementsAre("LoadingInitiating", "Loading", "first", "second", "Unloading", "NotLoading",
                                    "after first", "after a stranger"));
}

// The overlay answers each state change with both reports from inside the notification, and the
// action ends its own loading while it runs. The model has to stand this nesting: the report that
// does not fit is ignored, and the action and its post action each appear once.
TEST_F(Loading, AnOverlayThatAnswersAtOnceStillRunsEachActionOnce) {
    const auto overlay = loading.OnLoadingStateChange.Subscribe([this] {
        loading.LoadingInitiated();
        loading.Unloaded();
    });
    loading.BeginLoading(&first, [this] {
        events.push_back("action");
        loading.EndLoading(&first, Say("after"));
    });
    EXPECT_THAT(events, ElementsAre("LoadingInitiating", "Loading", "action", "Unloading", "NotLoading", "after"));
}

}  // namespace
}  // namespace Skerrow::Game

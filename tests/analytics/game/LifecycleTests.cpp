/*
 * Follows the game through installs, restarts, kills and time in the background, and checks what
 * tracking and the attribution SDK are told. The fixture supplies two ways to end a run: KillFor
 * launches again while the game is still paused, and Restart goes through a quit, which gets to
 * leave records of its own. Session tests compare the id in the attribute of session records.
 * Since each Take uses up what it reads, some of them serve just to set a starting point.
 */
#include "analytics/game/AnalyticsProbe.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/SceneData.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/TutorialSignals.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game {
namespace {

// Token and event name, joined as TakeAttributionEvents joins them.
constexpr const char* AppOpen = "x7mk2p AppOpen";
constexpr const char* DeviceTracking = "q2jw7v adjust_device_tracking";

struct LifecycleTest : testing::Test, Testing::GameFixture {
    LifecycleTest() { Options.BareScenes = true; }

    /// Minimises the game, and launches it again that much later without its having quit.
    void KillFor(double minutes) {
        Host().SetPaused(true);
        // Sends what is queued before the kill and drops it, so that the next Take begins after
        // it.
        Probe.Take();
        Clock().Advance(Base::TimeSpan::FromMinutes(minutes));
        Launch();
        WaitForScene(SceneType::MainMenu);
    }

    void Restart() {
        Relaunch();
        WaitForScene(SceneType::MainMenu);
    }

    void Minimise() {
        Host().SetPaused(true);
        Host().SetPaused(false);
    }

    Platform::DesktopAttributionSdk& Attribution() { return Resolve<Platform::DesktopAttributionSdk>(); }

    AnalyticsProbe Probe{*this};
};

TEST_F(LifecycleTest, AFreshInstallIsReportedOnceAndTheDeviceAtEveryStart) {
    Options.BareScenes = false;
    // "credit 750 coin" is the name of an economy record, made of its flow, amount and currency;
    // the 750 are the coins the player starts with.
    const Lines onceOnly{"package_version",      "install",         "language",       "demographic", "notification",
                         "snuid_device_mapping", "first_time_user", "credit 750 coin"};
    const Lines everyStart{"session",
                           "visit",
                           "sku",
                           "unique_device_identifier",
                           "screen_details",
                           "device_name",
                           "adjust_device_tracking",
                           "performance"};

    StartAsReturningPlayer([](LocalServer::Player& player) { player.Coins = 750; });
    const TrackedRecords first = Probe.Take();
    // Other names may turn up as well.
    EXPECT_THAT(first.Names(), testing::AllOf(testing::IsSupersetOf(onceOnly), testing::IsSupersetOf(everyStart)));
    // Two kinds of id are each reported twice, under two spellings of the family and of the class.
    EXPECT_THAT(first.Only("unique_device_identifier").Column("family"),
                ElementsAre("Android_id", "Google_aid", "android_id", "google_aid"));
    EXPECT_THAT(first.Only("unique_device_identifier").Column("class"),
                ElementsAre("Production", "Production", "prod", "prod"));
    EXPECT_THAT(first.Only("adjust_device_tracking").Column("value4"),
                ElementsAre(Attribution().AdId(), Attribution().AdId()));
    const auto mapping = first.Only("snuid_device_mapping").at(0);
    EXPECT_EQ(mapping["value2"], "48");
    EXPECT_EQ(mapping["value3"], Base::ToString(PlayerId()));
    EXPECT_EQ(mapping["kid"], Attribution().SessionParameters.at("kid"));

    Restart();
    const TrackedRecords second = Probe.Take();
    EXPECT_THAT(second.Names(), testing::IsSupersetOf(everyStart));
    EXPECT_THAT(second.Names(), testing::Each(testing::Not(testing::AnyOfArray(onceOnly))));
    // What the quit recorded has waited on disk.
    EXPECT_THAT(second.Only("session: ended/cold_close").Column("attribute"),
                ElementsAre(first.Only("session: started").at(0)["attribute"]));
}

TEST_F(LifecycleTest, ASessionOutlastsAKillOfTenMinutesButNotOfTwenty) {
    StartAsReturningPlayer();
    const std::string id = Probe.Take().Only("session: started").at(0)["attribute"];
    StepSeconds(2);

    // Ten minutes away: no session record at all, and the sku still bears the old id.
    KillFor(10);
    TrackedRecords records = Probe.Take();
    EXPECT_THAT(records.Only("session:").ToLines(), IsEmpty());
    EXPECT_THAT(records.Only("sku").Column("attribute"), ElementsAre(id));

    KillFor(20);
    records = Probe.Take();
    const auto ended = records.Only("session: ended/background").at(0);
    EXPECT_EQ(ended["attribute"], id);
    // About 2 seconds of play, 600 of the first kill and a few of loading; the 1200 of the second
    // kill are not counted.
    EXPECT_NEAR(std::stoi(ended["value"]), 605, 4);
    // The online record still belongs to the session that has ended.
    EXPECT_THAT(records.Only("session: online").Column("attribute1"), ElementsAre(id));
    EXPECT_THAT(records.Only("session: started/cold_start").Column("attribute"), ElementsAre(testing::Ne(id)));
}

TEST_F(LifecycleTest, MinimisedFramesNeitherCountNorKeepTheSessionGoing) {
    Options.BareScenes = false;
    StartAsReturningPlayer();
    const std::string id = Probe.Take().Only("session: started").at(0)["attribute"];

    // The world goes on ticking while nothing is drawn, here for longer than the statistics wait.
    Host().SetPaused(true);
    // 300 frames of 0.25 seconds make 75 seconds.
    for (int frame = 0; frame < 300; ++frame) StepFrame(0.25);
    Host().SetPaused(false);
    StepFrames(3);
    const auto slowest = Probe.Take().Only("performance: fps_p100");
    // Without a record the loop below would pass unchecked.
    ASSERT_FALSE(slowest.empty());
    // The values are milliseconds: a counted background frame would show as 250.
    for (const auto& record : slowest) EXPECT_LT(std::stoi(record["value"]), 250);

    Host().SetPaused(true);
    // 40 frames of 30 seconds are the twenty minutes that end a session, though here the game
    // keeps ticking through them.
    for (int frame = 0; frame < 40; ++frame) StepFrame(30);
    Probe.Take();
    Launch();
    WaitForScene(SceneType::MainMenu);
    const TrackedRecords records = Probe.Take();
    EXPECT_THAT(records.Only("session: ended/background").Column("attribute"), ElementsAre(id));
    EXPECT_THAT(records.Only("session: started/cold_start").Column("attribute"), ElementsAre(testing::Ne(id)));
}

TEST_F(LifecycleTest, TheLoadAndTheFramesAreTimedOnTheClock) {
    Options.BareScenes = false;
    LaunchAsReturningPlayer();
    WaitUntil([&] { return World().FindScene("Common") != nullptr; });
    // The jump falls inside the load, so the total must contain it; the frames around it can bring
    // 7 up to 8.
    Clock().AdvanceSeconds(7);
    WaitForScene(SceneType::MainMenu);
    const auto loads = Probe.Take().Only("performance: load_time/load_screen/total_time/cold_boot");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_THAT(loads[0]["value"], testing::AnyOf("7", "8"));

    // About 63 seconds in frames of 89.5 milliseconds, which the record rounds to 90.
    for (int frame = 0; frame < 700; ++frame) StepFrame(0.0895);
    const auto frames = Probe.Take().Only("performance");
    ASSERT_GE(frames.size(), 6u);
    EXPECT_THAT(frames.Column("phylum"), testing::Each("InMainMenu"));
    EXPECT_EQ(frames[2]["kingdom"] + " " + frames[2]["value"], "fps_p90 90");
}

TEST_F(LifecycleTest, AttributionHearsOfOpensUpdatesAndMilestones) {
    Options.LaunchUrl = "skerrow://start";
    StartAsReturningPlayer();
    // One link starts the game and the other reaches it while it runs; both must be passed on.
    Host().OpenDeepLink("skerrow://later");
    EXPECT_EQ(Attribution().Configuration->AppToken, "t3xq8pnd5vhc");
    EXPECT_EQ(Attribution().Configuration->Environment, Platform::AttributionEnvironment::Production);
    EXPECT_THAT(Attribution().OpenedUrls, ElementsAre("skerrow://start", "skerrow://later"));
    EXPECT_EQ(Attribution().SessionParameters.at("user_id"), Base::ToString(PlayerId()));
    EXPECT_THAT(Probe.TakeAttributionEvents(), ElementsAre(AppOpen, DeviceTracking));

    Minimise();
    Resolve<IKorvanePackageProvider>().OnKorvaneAuthenticate.Raise();
    EXPECT_THAT(Probe.TakeAttributionEvents(), ElementsAre(AppOpen, DeviceTracking));

    const auto reachMilestones = [&] {
        // This step is no milestone and gives no event.
        Fire(TutorialStepSignal{TutorialStep::PlayButton, TutorialStep::Attack});
        Fire<ThirdGameEndSignal>();
        Fire(TutorialStepSignal{TutorialStep::End, TutorialStep::PlayButton});
    };
    reachMilestones();
    EXPECT_THAT(Probe.TakeAttributionEvents(), ElementsAre("c8ly3n third_game_end", "h5tn8d FTUEComplete"));

    // A stored build that differs from the running one makes the next start report the update,
    // once.
    Host().Preferences().SetString("GameUpdatedPrefsKey", "an older build");
    Restart();
    reachMilestones();
    // The milestones were reached again after the restart but are not sent again.
    EXPECT_THAT(Probe.TakeAttributionEvents(), ElementsAre(AppOpen, "m9ds4k GameUpdated", DeviceTracking));
    Restart();
    EXPECT_THAT(Probe.TakeAttributionEvents(), ElementsAre(AppOpen, DeviceTracking));
}

TEST_F(LifecycleTest, AnOptOutEndsAttributionButNotTracking) {
    StartAsReturningPlayer();
    Probe.TakeAttributionEvents();
    EXPECT_FALSE(Attribution().IsForgotten);

    // The game learns of it at the next log-in, which is raised by hand.
    Script().PrivacyVariant = "OptedOut";
    const auto logInAgain = [&] {
        Resolve<IKorvanePackageProvider>().OnKorvaneAuthenticate.Raise();
        Probe.Take();
    };
    logInAgain();
    EXPECT_TRUE(Attribution().IsForgotten);
    Probe.TakeAttributionEvents();
    // Without the opt-out these two would send an app open and a third game end.
    Minimise();
    Fire<ThirdGameEndSignal>();
    EXPECT_THAT(Probe.TakeAttributionEvents(), IsEmpty());

    // Cleared by hand, so that a second request to forget would show.
    Attribution().IsForgotten = false;
    logInAgain();
    EXPECT_FALSE(Attribution().IsForgotten) << "It was asked to forget a second time";

    Restart();
    // After a restart the SDK is not even set up.
    EXPECT_FALSE(Attribution().Configuration);
    EXPECT_FALSE(Attribution().IsForgotten);
    EXPECT_THAT(Probe.TakeAttributionEvents(), IsEmpty());
    const auto records = Probe.Take();
    // The game's own tracking goes on, with the ad id left empty.
    EXPECT_EQ(records.Only("unique_device_identifier").size(), 4u);
    EXPECT_THAT(records.Only("adjust_device_tracking").Column("value4"), ElementsAre("", ""));
}

}  // namespace

}  // namespace Skerrow::Game

/*
 * Runs the assembled tracking package against a loopback server and checks what arrives there: app
 * load ids, heartbeats and their pauses, incomplete settings, change notices and throwing hooks.
 * The tests of sent data share one path: open the package, act on its service, flush, and read the
 * received records back. Preferences and files belong to the fixture and outlast a reopened
 * package, which is how a second start can know of the first.
 */
#include <limits>

#include "core/util/TimeUtil.h"
#include "tracking/TrackingFixture.h"
#include "tracking/batched/TrackAppLoadIdProvider.h"
#include "tracking/batched/TrackHeartbeat.h"

namespace Korvane::Kdk::Services::Track {

namespace {

struct TrackingPackage : TrackingFixture {
    // `emplace` keeps the first record of a counter and drops later ones, so a test that cares
    // about duplicates or order must use `TakeRecords` itself.
    std::map<std::string, SentRecord> SendAndTakeByCounter() {
        FlushAll();
        std::map<std::string, SentRecord> records;
        for (const SentRecord& record : TakeRecords()) records.emplace(record.Text("counter"), record);
        return records;
    }

    // The flush uses up the other new records too, so they cannot be checked afterwards.
    std::optional<SentRecord> HeartbeatAfter(double seconds) {
        StepFrame(seconds);
        const auto records = SendAndTakeByCounter();
        return records.contains("cpp") ? std::optional(records.at("cpp")) : std::nullopt;
    }
};

TEST_F(TrackingPackage, AColdLoadReportsTheOneBeforeAndTheDevice) {
    Settings.AppVersion = "1.2";
    Stack->LogIn();
    Reopen();
    const std::int64_t first = Service().InitializeAppLoadId("start", true).value();
    auto report = SendAndTakeByCounter();
    // Ids may be negative, and an odd negative number has the remainder -1, so the check is
    // against 0 and not for 1.
    EXPECT_NE(first % 2, 0);
    EXPECT_EQ(Service().AppLoadId(), first);
    // With no earlier load to name, the first start reports its own id. The second start below
    // reports this same number as the one before it.
    EXPECT_EQ(report["cold_app_load_id"].Text("value"), std::to_string(first));
    EXPECT_EQ(report["cold_app_load_id"].Text("kingdom"), "start");
    EXPECT_EQ(report["server_load_id"].Text("value"), std::to_string(first - 1));
    EXPECT_EQ(Server.LastRequest().Header("Kt-App-Load-Id"), std::to_string(first - 1));
    EXPECT_EQ(report["client_build_version"].Text("kingdom"), "1.2");
    EXPECT_TRUE(report.contains("device_memory_capacity_bytes"));
    for (const auto& [counter, record] : report) EXPECT_NE(record.Text("kingdom"), "Unknown") << counter;

    Reopen();
    EXPECT_NE(Service().AppLoadId(), first);
    report = SendAndTakeByCounter();
    EXPECT_EQ(report["cold_app_load_id"].Text("value"), std::to_string(first));
    EXPECT_EQ(report["cold_app_load_id"].Text("phylum"), "ColdAppLoadId");
    EXPECT_EQ(report["cold_app_load_counter"].Text("value"), "2");
    EXPECT_FALSE(report.contains("device_memory_capacity_bytes"));
}

TEST_F(TrackingPackage, AWarmIdStampsTheRecordsAndIsReportedAgainIfItsReportFailed) {
    OpenLoggedIn();
    const std::int64_t cold = Service().AppLoadId().value();
    // The failed answer leaves the warm id's key in the preferences, which marks its report as
    // still owed.
    Server.Enqueue({.Status = 500});
    Raw().RefreshAppLoadId();
    Flush();
    TakeRecords();
    EXPECT_TRUE(Prefs.HasKey(TrackAppLoadIdProvider::PREFS_WARM_APP_LOAD_ID_KEY));

    const std::int64_t warm = Service().RefreshAppLoadId("resume", false).value();
    EXPECT_FALSE(Prefs.HasKey(TrackAppLoadIdProvider::PREFS_WARM_APP_LOAD_ID_KEY));
    EXPECT_EQ(Service().AppLoadId(), cold);
    Flush();
    std::vector<std::string> report;
    for (const SentRecord& record : TakeRecords()) {
        const char* carries = record.Text("appLoadId") == std::to_string(warm) ? "new" : "old";
        report.push_back(Base::Format("{0} {1} {2} {3}", record.Text("counter"), record.Text("value"),
                                      record.Text("phylum"), carries));
    }
    // The first line is the failed report made again: it carries an older id, and its phylum is
    // empty because that refresh was given no name, hence the two spaces. Both warm reports have
    // the cold id as their value.
    EXPECT_THAT(report, testing::ElementsAre(Base::Format("warm_app_load_id {0}  old", cold),
                                             Base::Format("warm_app_load_id {0} resume new", cold),
                                             Base::Format("server_load_id {0}  new", warm - 1),
                                             "warm_app_load_counter 2  new"));
}

TEST(AppLoadIds, AServersAreEvenAndNeverTheSmallestNumber) {
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    // An odd id is normally lowered by one, as -3 becomes -4. Here that would give the smallest
    // number itself, so the id goes up by one instead.
    EXPECT_EQ(TrackAppLoadIdProvider::ComputeServerLoadId(Smallest + 1), Smallest + 2);
    EXPECT_EQ(TrackAppLoadIdProvider::ComputeServerLoadId(-3), -4);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(TrackAppLoadIdProvider::GenerateAppLoadId(true) % 2, 0);
}

TEST_F(TrackingPackage, OnePlayerInAThousandReportsTheCallsOfEachInterval) {
    OpenLoggedIn();
    EXPECT_FALSE(HeartbeatAfter(60));

    Stack->LogIn(3000);
    LogCounts(1, 4);
    Service().LogLevel({});
    Service().LogBatch({Raw().GetTrackCallFactory()->FromString("", "homemade", TrackCallTag::None)});
    // One second short of the interval there is no beat. This step already sends the logged calls,
    // yet the beat at 60 seconds still counts them.
    EXPECT_FALSE(HeartbeatAfter(59));
    const SentRecord beat = HeartbeatAfter(1).value();
    // The total agrees with the two entries spelled out in the genus list below: 4 under number 4
    // and 1 under number 14.
    EXPECT_EQ(beat.Text("value"), "5");
    EXPECT_EQ(beat.Text("kingdom"), "MobileKDKHeartbeatV1.0");
    EXPECT_EQ(beat.Text("phylum"), std::to_string(Core::Util::TimeUtil::CurrentTimestamp()));
    EXPECT_EQ(beat.Text("class"), Testing::ServiceStack::AppId);
    EXPECT_EQ(beat.Text("family"), "0");
    EXPECT_EQ(beat.Text("attribute"), Base::ToString(Service().AppLoadId()));
    EXPECT_THAT(beat.Text("genus"), testing::MatchesRegex("0:0;1:0;2:0;3:0;4:4;.*;14:1;.*;32:0"));
    EXPECT_EQ(HeartbeatAfter(60).value().Text("family"), "1");
}

TEST_F(TrackingPackage, TheHeartbeatRestsAfterTenFailedFlushesUntilOneSucceeds) {
    Settings.InitializeForServer = true;
    OpenLoggedIn();
    const auto& scheduler = dynamic_cast<TrackHeartbeat&>(*Package->TrackHeartbeat()).JobScheduler();
    SetOnline(false);
    LogCounts(1, 1);
    Service().LogLevel({});
    // The scheduler must still run after nine failures, so it is the tenth that stops it.
    for (int failures = 0; failures < 10; ++failures) {
        EXPECT_EQ(scheduler.State(), Core::Util::PeriodicJobSchedulerState::Running);
        Service().SendImmediately();
    }
    EXPECT_EQ(scheduler.State(), Core::Util::PeriodicJobSchedulerState::Stopped);

    SetOnline(true);
    // No time passes here, so the beat comes from the recovery and not from a finished interval.
    EXPECT_EQ(HeartbeatAfter(0).value().Text("kingdom"), "ServerKDKHeartbeatV1.0");
}

TEST_F(TrackingPackage, IncompleteSettingsLeaveItEmpty) {
    const auto heartBeat = Stack->Dispatcher.GenerateHeartBeat();
    const auto builds = [&](const std::optional<TrackSettings>& settings) {
        return TrackPackage(Stack->Services, *heartBeat, Stack->Net, Stack->Dispatcher, Prefs, settings).Service() !=
               nullptr;
    };
    Settings.TrackHeartbeatIntervalSecs = 0;
    EXPECT_TRUE(builds(Settings.Build()));
    EXPECT_FALSE(builds(TrackSettings::Builder().Build()));
    EXPECT_FALSE(builds(TrackSettings{.BatchedTrackSettings = std::make_shared<BatchedTrackSettings>()}));
    // These settings were accepted above, so the negative limit alone is what leaves the package
    // empty.
    Settings.BatchedTrackSettings->MaxCallsSentBeforeFlood = -1;
    EXPECT_FALSE(builds(Settings.Build()));
}

TEST_F(TrackingPackage, OnlyBuiltSettingsTellOfChanges) {
    const auto built = Settings.BatchedTrackSettings->Build();
    BatchedTrackSettings plain(built->NormalPrioritySettings(), built->HighPrioritySettings(), 1, 2, 3, 1500);
    int changes = 0;
    for (BatchedTrackSettings* settings : {built.get(), &plain}) {
        Ties.Follow(settings->SettingsChanged, [&] { ++changes; });
        settings->SetMaxCallsQueuedBeforeFlood(50000);
        // The fraction is cut off, not rounded: 1.9 becomes 1.
        settings->SetFloodTime(Base::TimeSpan::FromMilliseconds(1.9));
        EXPECT_EQ(settings->FloodTimeInMilliseconds(), 1);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(plain.MaxCallsSentBeforeFlood(), 2);
}

TEST(Hooks, AThrowingHandlerEndsTheRaiseAndDisposingEndsThemAll) {
    TrackHooks hooks;
    Base::Owner ties;
    std::string heard;
    ties.Follow(hooks.AppLoadIdRefreshed, [&] {
        heard += "first";
        throw Base::Exception("A fault.");
    });
    ties.Follow(hooks.AppLoadIdRefreshed, [&] { heard += "second"; });
    // The exception stays inside the raise, but the handler after the one that threw is skipped,
    // or `heard` would be "firstsecond". A raise that still got through after `Dispose` would make
    // it "firstfirst".
    hooks.RaiseAppLoadIdRefreshed(1);
    hooks.Dispose();
    hooks.RaiseAppLoadIdRefreshed(2);
    EXPECT_EQ(heard, "first");
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track

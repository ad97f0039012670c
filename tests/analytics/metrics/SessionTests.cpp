/*
 * Follows a session through its whole life: start, pause, resume, renewal, crash, shutdown and the
 * kill of the process. Each test steers the service, moves the clock and compares the records that
 * reached tracking. Much depends on what the preferences remember between two packages, such as
 * the session that was open, the time it was last seen and which records have already been sent.
 * An absence shorter than 900 seconds continues a session, and one of 900 seconds ends it.
 */
#include "analytics/metrics/MetricsFixture.h"
#include "analytics/metrics/UserAcquisitionAdapterBase.h"
#include "core/PackageInfo.h"

namespace Korvane::Metrics::Analytics {
namespace {

using SessionTest = MetricsFixture;

TEST_F(SessionTest, ReportsPackagesOnceForEachVersion) {
    Launch();
    const Lines first = TakeLines();
    // One record for the start, one for each package and a closing one for 3p_sdk, hence the 2.
    // Further down the start is filtered out, which leaves 1.
    ASSERT_EQ(first.size(), Core::Packages.size() + 2);
    EXPECT_EQ(first[0], "session: started/cold_start = 1");
    EXPECT_EQ(first[2], "package_version: Korvane.Kdk.Services.Log/2.0.3/cpp/kdk = 1");
    EXPECT_THAT(first.back(), HasSubstr("//3p_sdk"));
    // The ID is stored as soon as the session starts, under a key that ends in the 5001 of the
    // settings, so that a later launch can find it.
    EXPECT_EQ(Preferences.GetString("Korvane_Metrics_Analytics_previous_session_id_5001"), Service().SessionId());

    // Without the shutdown the next launch would just continue the session, and missing package
    // records would prove nothing.
    Service().OnAppShutdown();
    Launch();
    EXPECT_THAT(Take().Only("package_version"), IsEmpty());

    Service().OnAppShutdown();
    Settings.AppVersion = "2.2";
    Launch();
    EXPECT_EQ(Take().Only("package_version").size(), Core::Packages.size() + 1);
}

TEST_F(SessionTest, AKilledSessionGoesOnOrIsEndedWhereItWasLastSeen) {
    LaunchQuietly();
    const std::string id = Service().SessionId();
    const std::string start = Timestamp();
    Wait(60);
    Service().OnHeartBeat();

    // Less than 900 seconds since the heartbeat, so the next launch takes up the stored session,
    // ID included, and reports no start.
    Wait(600);
    Launch();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Service().SessionId(), id);
    // The launch itself noted the time, 660 seconds after the start. That becomes the end of the
    // session, as the heartbeat 59 seconds later is not noted.
    const std::string lastSeen = Timestamp();
    Wait(59);  // Too soon to be noted.
    Service().OnHeartBeat();

    // Together with the 59 seconds before, this makes 900 since the session was last seen, just
    // enough to end it.
    Wait(900 - 59);
    Launch();
    const auto records = Take();
    ASSERT_THAT(records.ToLines(),
                ElementsAre("session: ended/background = 660", "session: online", "session: started/cold_start = 1"));
    // The ending is reported late, by the next launch, but with the old ID and the time last seen.
    // The 660 in its value is the 60 and 600 seconds before that time, without the 900 after it.
    EXPECT_EQ(records[0]["attribute"], id);
    EXPECT_EQ(records[0]["clientDeviceTs"], lastSeen);
    EXPECT_EQ(records[1]["startTs"], start);
    EXPECT_EQ(records[1]["endTs"], lastSeen);
    EXPECT_EQ(records[1]["activeTime"], "");
    EXPECT_EQ(records[2]["attribute"], Service().SessionId());
    EXPECT_NE(Service().SessionId(), id);
}

TEST_F(SessionTest, AWallClockSetBackDoesNotHoldUpNotingWhereTheSessionWasLastSeen) {
    LaunchQuietly();
    // Measured by the wall clock, the time since the last note would now be -3540 seconds after
    // the wait, and nothing would be noted for another hour. Timestamp() follows the wall clock
    // too, so the expected value also lies in the past.
    Clock().MoveWallClock(-Base::TimeSpan::FromHours(1));
    Wait(60);
    Service().OnHeartBeat();
    EXPECT_EQ(Base::ToString(Preferences.GetInt("Korvane_Metrics_Analytics_previous_end_utc_timestamp_5001")),
              Timestamp());
}

TEST_F(SessionTest, OnlyALongPauseBeginsANewSession) {
    LaunchQuietly();
    const std::string id = Service().SessionId();
    EXPECT_FALSE(Service().OnAppResumed());
    // Reported as 30, because a length loses its fraction.
    Wait(30.9);
    EXPECT_TRUE(Service().OnAppPaused());
    EXPECT_FALSE(Service().OnAppPaused());
    // One second below the limit, so the session keeps its ID and a visit is recorded instead of a
    // new start.
    Wait(899);
    EXPECT_TRUE(Service().OnAppResumed());
    EXPECT_THAT(TakeLines(), ElementsAre("session: backgrounded/background = 30",
                                         "session: foregrounded/warm_start = 899", "visit:"));
    EXPECT_EQ(Service().SessionId(), id);
    // The calls that were refused have left no action here. A pause refreshes the load ID first
    // and flushes after that.
    EXPECT_THAT(Tracking.Actions, ElementsAre("Initialize OnAppStarted", "Refresh OnAppPaused", "SendImmediately",
                                              "Refresh OnAppResumed"));

    Service().OnAppPaused();
    Wait(900);
    Service().OnAppResumed();
    // The ended session lasted 30.9 + 899 seconds, given as 929. The short pause counts, but the
    // last one, which ended the session, does not.
    EXPECT_THAT(TakeLines(),
                ElementsAre("session: backgrounded/background = 0", "session: foregrounded/warm_start = 900",
                            "session: ended/background = 929", "session: online", "session: started/warm_start = 1"));
    EXPECT_NE(Service().SessionId(), id);
}

TEST_F(SessionTest, RenewingAndShuttingDownCloseTheSession) {
    LaunchQuietly();
    EXPECT_FALSE(Service().OnAppStarted());
    // Refused at this point; the same call is accepted below, once a user has been authenticated.
    EXPECT_FALSE(Service().OnRenewSession(true));
    EXPECT_THAT(Complaints, HasSubstr("OnAppStarted() has been called twice."));
    Service().OnUserAuthenticated(Snid::Tarnwick);
    Take();

    Wait(5);
    EXPECT_TRUE(Service().OnRenewSession(true));
    const std::string renewed = Timestamp();
    Wait(7);
    EXPECT_TRUE(Service().OnAppShutdown());
    const auto records = Take();
    EXPECT_THAT(records.ToLines(),
                ElementsAre("session: ended/cold_close = 5", "session: online", "session: started/warm_start = 1",
                            "session: ended/cold_close = 7", "session: offline"));
    // The offline record carries the start of the current session, which is the moment of the
    // renewal and not that of the launch.
    EXPECT_EQ(records.back()["activeTime"], renewed);
    EXPECT_EQ(Service().SessionId(), "");
    EXPECT_FALSE(Service().Count("late"));

    // A shutdown does not use up the service: the same object starts again, with a cold start.
    EXPECT_TRUE(Service().OnAppStarted());
    EXPECT_THAT(TakeLines(), ElementsAre("session: started/cold_start = 1"));
}

TEST_F(SessionTest, ACrashIsReportedEvenBeforeTheStart) {
    // Creates the package without starting it, so the first crash has no session and no load ID to
    // lean on.
    Create();
    EXPECT_TRUE(Service().OnCrash(""));
    EXPECT_THAT(Tracking.Actions, IsEmpty());
    Service().OnAppStarted();
    Wait(42);
    Service().OnCrash("boom");

    const auto crashes = Take().Only("crash");
    // The value is the time since the start in seconds, which is 0 for the crash before it. An
    // empty crash text is sent as "None".
    EXPECT_THAT(crashes.ToLines(), ElementsAre("crash: error////2.1 = 0", "crash: error////2.1 = 42"));
    EXPECT_THAT(crashes.Column("attribute"), ElementsAre("None", "boom"));
}

TEST_F(SessionTest, AuthenticationDescribesTheDeviceAndRepeatsSomeRecordsWeekly) {
    LaunchQuietly();
    // Taken at the launch because the install record has to carry that time, not the time of the
    // authentication 10 seconds later.
    const std::string installed = Timestamp();
    Wait(10);
    EXPECT_TRUE(Service().OnUserAuthenticated(Snid::Tarnwick));
    EXPECT_FALSE(Service().OnUserAuthenticated(Snid::Tarnwick));

    const auto records = Take();
    ASSERT_THAT(records.ToLines(), ElementsAre("install:", "visit:", "language: os_locale",
                                               "demographic:", "sku: 2.1/TestOS/Slab/Carrier/wifi = 1",
                                               "notification: game/push_notif/all/unknown/hidden = 1",
                                               "unique_device_identifier: false/1.0.2/Development/Android_id/Client",
                                               "unique_device_identifier: false/1.0.2/Development/Google_aid/Client",
                                               "screen_details: //1080*2340/420", "device_name: ////Mine = 1"));
    EXPECT_EQ(records[0]["channel"], "Tarnwick");
    EXPECT_EQ(records[0]["clientDeviceTs"], installed);
    EXPECT_EQ(records[2]["language"], "nb_NO");
    EXPECT_THAT(records.Only("unique").Column("value1"), ElementsAre("android-1", "advert-1"));

    // The days add up from call to call, so the second call looks at day 7. After 3 days the
    // visit, sku and device identifier records return; language, demographic and notification wait
    // for the full week, and install does not come back.
    const auto namesAfter = [&](int days) {
        Clock().Advance(TimeSpan::FromDays(days));
        LaunchQuietly();
        Service().OnUserAuthenticated(Snid::Tarnwick);
        return Base::Join(" ", Take().Names());
    };
    EXPECT_THAT(namesAfter(3), testing::StartsWith("visit sku unique"));
    EXPECT_THAT(namesAfter(4), testing::StartsWith("visit language demographic sku notification unique"));
}

TEST_F(SessionTest, OnceOnlyRecordsAreTriedAgainUntilTrackingAcceptsThem) {
    const Track::TrackTask accepted = Tracking.Answer;
    // A refusal, a cancellation and a fault must each leave the records marked as unsent, so the
    // next launch sends them again, up to the fourth round, which is accepted. The fault holds an
    // int, which a handler for std::exception would not catch.
    for (const Track::TrackTask& answer :
         {Base::TaskFromResult(Result<>::Error("full")), Base::CanceledTask<Result<>>(),
          Base::FaultedTask<Result<>>(std::make_exception_ptr(1)), accepted}) {
        Tracking.Answer = answer;
        LaunchQuietly();
        Service().OnUserAuthenticated(Snid::Tarnwick);
        EXPECT_THAT(Take().Names(), testing::IsSupersetOf({"install", "language", "demographic", "notification"}));
    }

    // Otherwise the install record would be missing just because it was accepted in the last
    // round.
    Preferences.DeleteAll();
    Settings.WasAlreadyInstalled = true;
    LaunchQuietly();
    Service().OnUserAuthenticated(Snid::Tarnwick);
    EXPECT_THAT(Take().Only("install"), IsEmpty());
}

TEST_F(SessionTest, APackageIsEmptyWithoutValidSettingsAndOnceDisposed) {
    // Counts bindings up and down, so 1 means bound and 0 means released. The adapter is a local
    // and ends before the fixture's package does, which is why the test has to dispose of the
    // package itself.
    struct Adapter : UserAcquisitionAdapterBase {
        void Bind(AnalyticsHooksBase&, AnalyticsTelemetryBase&) override { ++Bindings; }
        void Unbind(AnalyticsHooksBase&) override { --Bindings; }
        int Bindings = 0;
    } adapter;
    Settings.UserAcquisitionAdapter = &adapter;
    // A multiplier of 0 makes the settings invalid. The package can still be built and disposed,
    // but has no service to give.
    Settings.FrameRateLimiterMultiplier = 0;
    Create();
    EXPECT_EQ(Package->AnalyticsService(), nullptr);
    Package->Dispose();

    Settings.FrameRateLimiterMultiplier = 2;
    Launch();
    EXPECT_EQ(adapter.Bindings, 1);
    // Fetched before the disposal, because the getter is of no use afterwards. The object is still
    // there until the package is destroyed, and it answers with a refusal and a complaint.
    AnalyticsServiceBase& service = Service();
    Package->Dispose();
    Package->Dispose();
    // A second unbinding by the second Dispose() would show here as -1.
    EXPECT_EQ(adapter.Bindings, 0);
    EXPECT_EQ(Package->AnalyticsHooks(), nullptr);
    EXPECT_FALSE(service.OnAppPaused());
    EXPECT_THAT(Complaints, HasSubstr("AnalyticsPackage was already disposed when getting AnalyticsHooks"));
    EXPECT_THAT(Complaints, HasSubstr("AnalyticsService was already disposed when calling OnAppPaused()"));
}

}  // namespace

}  // namespace Korvane::Metrics::Analytics

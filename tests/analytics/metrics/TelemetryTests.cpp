/*
 * Covers the measuring of named events and of code flows, which end in success, failure or not at
 * all. The tests report samples through telemetry, let time pass on the moved clock and check the
 * combined records. Sends happen when something is reported after the wait is over, and a
 * heartbeat clears out measurements that are too old. The last group puts a log service in the
 * place of tracking; its sends are measured as code flows themselves, and the tests use those
 * outcomes to see when a request is done.
 */
#include "analytics/log/LogService.h"
#include "analytics/metrics/MetricsFixture.h"
#include "analytics/metrics/adapters/KdkLogServiceAdapter.h"
#include "analytics/metrics/adapters/LogMetrics.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetryWrapper.h"
#include "analytics/metrics/telemetry/RecordedEventSamples.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace Log = Kdk::Services::Log;

struct TelemetryTest : MetricsFixture {
    void Report(const std::string& name, double milliseconds) {
        EXPECT_TRUE(Telemetry().OnRecordedEvent(name, TimeSpan::FromMilliseconds(milliseconds)));
    }

    void Succeed(const std::string& name, const std::string& info = {}) {
        // Begins and ends the flow at the same instant, which is enough because the records count
        // outcomes and not time.
        EXPECT_TRUE(Telemetry().EndCodeFlowWithSuccess(Telemetry().BeginCodeFlow(name), info));
    }

    // Follows the hooks of the package that exists at the time, so call it after Create() or a
    // launch.
    void WatchOutcomes() {
        Ties.Follow(Hooks().CodeFlow, [this](const CodeFlowEventArgs& flow) {
            Outcomes.push_back(Base::Format("{0} {1} {2}", flow.CodeFlowName, flow.State, flow.CodeFlowInfo));
        });
    }

    Lines Outcomes;
};

TEST_F(TelemetryTest, DurationsAreSentAsPercentilesOfTheirBuckets) {
    LaunchQuietly();
    for (int i = 0; i < 50; ++i) Report("load", 10);
    for (int i = 0; i < 44; ++i) Report("load", 100);
    for (int i = 0; i < 5; ++i) Report("load", 1000);
    EXPECT_THAT(Take(), IsEmpty());
    Wait(60);
    // The hundredth sample both sets off the send and is part of it. The total is 500 + 4400 +
    // 5000 + 120000 = 129900, which makes the average 1299.
    Report("load", 120'000);

    // The fiftieth percentile is the first sample of the second bucket, not the last of the first.
    EXPECT_THAT(TakeLines(),
                ElementsAre("event: load/InGame/average/100 = 1299", "event: load/InGame/p50/100 = 100",
                            "event: load/InGame/p90/100 = 100", "event: load/InGame/p95/100 = 1000",
                            "event: load/InGame/p99/100 = 120000", "event: load/InGame/p100/100 = 120000"));
    // The second wait is twice the first, 120 seconds, so nothing may go out one second before
    // that.
    Wait(119);
    Report("load", 7);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TelemetryTest, AWallClockSetBackDoesNotHoldTheSendsUp) {
    LaunchQuietly();
    Report("load", 10);
    // The wait of 60 seconds must not be measured by the wall clock, on which the second report
    // comes almost an hour before the first.
    Clock().MoveWallClock(-TimeSpan::FromHours(1));
    Wait(60);
    Report("load", 10);
    EXPECT_THAT(TakeLines(), testing::Contains("event: load/InGame/average/2 = 10"));
}

TEST(RecordedEventSamplesTest, SurvivesFullBucketsAndUselessSettings) {
    // Powers of 1.0 do not grow and powers of 0.0 are mostly zero, so neither can set buckets
    // apart. Samples of 2 must come back as about 2 all the same, and a full bucket must not start
    // again from zero.
    for (const double powerBase : {1.5, 1.0, 0.0}) {
        RecordedEventSamples samples(TimeSpan::Zero(), powerBase);
        for (int i = 0; i < 65536; ++i) samples.Add(2);
        const Statistics statistics = samples.TakeStatistics();
        EXPECT_EQ(statistics.NumberOfSamples, 32768);
        EXPECT_NEAR(statistics.Figures.at(1).Value, 2, 0.01);
    }
}

TEST_F(TelemetryTest, TimeInTheBackgroundIsLeftOut) {
    LaunchQuietly();
    std::vector<double> seconds;
    Ties.Follow(Hooks().RecordedEvent,
                [&](const RecordedEventArgs& e) { seconds.push_back(e.Duration.TotalSeconds()); });

    const RecordedEventId before = Telemetry().BeginRecordedEvent("before");
    Wait(1);
    Service().OnAppPaused();
    Wait(300);
    // Begun in the background, so the 300 seconds until the app resumes do not count and 2 are
    // left. The event before it keeps 1 + 2 = 3 of its 603 seconds.
    const RecordedEventId during = Telemetry().BeginRecordedEvent("during");
    Wait(300);
    Service().OnAppResumed();
    Wait(2);
    Telemetry().EndRecordedEvent(before);
    Telemetry().EndRecordedEvent(during);
    EXPECT_THAT(seconds, ElementsAre(3, 2));
}

TEST_F(TelemetryTest, MeasurementsThatNeverEndAreGivenUp) {
    // Created but not started, and in that state telemetry gives out no usable ID.
    Create();
    EXPECT_FALSE(Telemetry().BeginCodeFlow("too early"));
    LaunchQuietly();
    EXPECT_FALSE(Telemetry().BeginRecordedEvent(""));
    Lines discarded;
    Ties.Follow(Hooks().DiscardedRecordedEvent, [&](const RecordedEventArgs& e) { discarded.push_back(e.EventName); });

    const RecordedEventId event = Telemetry().BeginRecordedEvent("old");
    const CodeFlowId flow = Telemetry().BeginCodeFlow("login", "guest");
    Telemetry().BeginCodeFlow("login", "guest");
    Wait(1);
    const RecordedEventId young = Telemetry().BeginRecordedEvent("young");
    // Brings the first event and both login flows to an age of 300 seconds, while the young event
    // is at 299 and survives the heartbeat.
    Wait(299);
    Service().OnHeartBeat();

    EXPECT_THAT(discarded, ElementsAre("old"));
    // A flow that is given up counts as an outcome named Missing. Both flows share name and info,
    // so they make one record with the value 2.
    EXPECT_THAT(TakeLines(), ElementsAre("code_flow: login/InGame/Missing/2/guest = 2"));
    // The IDs of abandoned measurements are no longer known, so a late end is refused and cannot
    // count twice.
    EXPECT_FALSE(Telemetry().EndRecordedEvent(event));
    EXPECT_FALSE(Telemetry().EndCodeFlowWithSuccess(flow));
    EXPECT_TRUE(Telemetry().EndRecordedEvent(young));
}

TEST_F(TelemetryTest, OutcomesAreCountedInTheOrderOfTheirFirstOccurrence) {
    LaunchQuietly();
    const CodeFlowId failing = Telemetry().BeginCodeFlow("login");
    // A failure needs a reason. The refused call leaves the flow open, so the next one can still
    // end it.
    EXPECT_FALSE(Telemetry().EndCodeFlowWithFailure(failing, ""));
    EXPECT_TRUE(Telemetry().EndCodeFlowWithFailure(failing, "offline"));
    Succeed("login");
    Wait(60);
    Succeed("login");
    // The 3 in both records is the number of all login outcomes, 1 failure and 2 successes, and
    // the value is the share of that one outcome.
    EXPECT_THAT(TakeLines(),
                ElementsAre("code_flow: login/InGame/Failure_offline/3 = 1", "code_flow: login/InGame/Success/3 = 2"));
}

TEST_F(TelemetryTest, AFullTableRefusesOnlyNewKeysAndStillSends) {
    Settings.TelemetryRecordEventLimit = Settings.TelemetryCodeFlowLimit = 1;
    LaunchQuietly();
    for (const char* name : {"known", "known"}) {
        Report(name, 5);
        Succeed(name);
    }
    // The new names find the tables full and are not stored, but reporting them still sets off the
    // send that is now due.
    Wait(60);
    Report("new", 5);
    Succeed("new");

    const auto records = Take();
    // Six figures for the event and one record for the code flow.
    EXPECT_THAT(records.Column("kingdom"), testing::AllOf(testing::SizeIs(7), testing::Each("known")));
    EXPECT_THAT(records.Column("family"), testing::Each("2"));

    // The limit also holds for flows that are still open: "one" has not ended, so there is no room
    // for "two".
    EXPECT_TRUE(Telemetry().BeginCodeFlow("one"));
    EXPECT_FALSE(Telemetry().BeginCodeFlow("two"));
}

TEST_F(TelemetryTest, TheWrapperReportsHowATaskEndsAndPassesThatOn) {
    Create();
    WatchOutcomes();
    AnalyticsTelemetryWrapper wrapper(Telemetry());
    const Base::TaskCompletionSource<Result<>> source;
    // Before the start nothing can be measured, and the caller gets back the very task that was
    // passed in.
    EXPECT_EQ(wrapper.WrapWithTelemetry("early", source.GetTask()), source.GetTask());

    Service().OnAppStarted();
    const auto wrapped = wrapper.WrapWithTelemetry("a", source.GetTask());
    source.SetResult(Result<>::Error("denied"));
    EXPECT_FALSE(wrapped.Result().IsSuccessful());
    // An error that has no reason to offer is reported as "unknown", since a failure without any
    // text would be refused.
    wrapper.WrapWithTelemetry("b", Base::TaskFromResult(Result<>::Error(nullptr, "no value")));
    EXPECT_TRUE(wrapper.WrapWithTelemetry("c", Base::CompletedTask()).IsSucceeded());
    EXPECT_TRUE(wrapper.WrapWithTelemetry("d", Base::CanceledTask()).IsCanceled());
    EXPECT_TRUE(wrapper.WrapWithTelemetry("e", Base::FaultedTask(std::make_exception_ptr(1))).IsFaulted());
    EXPECT_THAT(Outcomes, ElementsAre("a Failure denied", "b Failure unknown", "c Success success",
                                      "d Failure TaskCanceled", "e Failure TaskFaulted"));
}

struct LogFacadeTest : TelemetryTest {
    LogFacadeTest() {
        Stack->LogIn();
        Server.Always({.Body = R"({"data":[]})"});
    }
    // The facade and the log service belong to this class and are destroyed before the members of
    // the base. The package has a pointer to the facade, so it has to go first.
    ~LogFacadeTest() override { Package.reset(); }

    void LaunchWithFacade(int batchLimit) {
        // The settings keep a pointer into the optional, so the facade is built before the launch
        // and stays until the next call replaces it. The outcomes are followed last, because the
        // launch makes a new package.
        Settings.LogServiceFacade = &LogFacade.emplace(RemoteLog, batchLimit);
        LaunchQuietly();
        WatchOutcomes();
    }

    /// The body of the request that the facade has just made.
    std::string AwaitRequest() {
        // The facade's request is a measured code flow, so one more outcome means that the answer
        // has come. Call this before anything else pumps, or the outcome is already counted and
        // the wait is for another one.
        const std::size_t answered = Outcomes.size();
        Pump([&] { return Outcomes.size() > answered; });
        return Server.LastRequest().Body;
    }

    Log::LogService RemoteLog{Stack->Client(), Stack->Services.Settings(), nullptr};
    std::optional<Adapters::KdkLogServiceAdapter> LogFacade;
};

TEST_F(LogFacadeTest, TakesThePlaceOfTrackingAndIsItselfMeasured) {
    LaunchWithFacade(3);
    // The log service gets the 2.5 as it is, whereas the tracking record of a load holds a whole
    // number.
    Wait(2.5);
    Service().OnStartInteractive("map");
    EXPECT_THAT(AwaitRequest(), testing::AllOf(HasSubstr(R"("category":"cold_boot","gamePhase":"InGame-map")"),
                                               HasSubstr(R"("loadTime":2.5)")));
    EXPECT_THAT(Server.LastRequest().Target, testing::EndsWith("/metric/analytics_load_time"));

    Service().OnCrash("boom");
    EXPECT_THAT(AwaitRequest(), HasSubstr(R"("crashInfo":"boom")"));

    // Only 17.5 seconds have passed since the launch, too few for frames of 16 ms, which wait 60,
    // but enough for a slow one of 70 ms.
    Wait(15);
    Service().DoTrackFrameTime(GamePhase::InMainMenu, 70);
    const std::string batch = AwaitRequest();
    // Of the six figures the last three fit the limit of 3, so the earlier ones, p90 among them,
    // are dropped.
    EXPECT_THAT(batch, testing::ContainsRegex("fps_p95.*fps_p99.*fps_p100"));
    EXPECT_THAT(batch, testing::Not(HasSubstr("fps_p90")));

    EXPECT_THAT(Take().Names(), ElementsAre("visit"));
    EXPECT_EQ(Outcomes.front(), "LogService.LogPerformance(metric) Success success");
    EXPECT_EQ(Outcomes.back(), "LogService.LogPerformance(metrics) Success success");
}

// Nothing could be sent if a limit of 0 were taken literally. One metric is kept, and as the
// newest one stays, it is p100.
TEST_F(LogFacadeTest, ABatchLimitOfZeroKeepsTheLastMetric) {
    LaunchWithFacade(0);
    Wait(60);
    Report("load", 8);
    EXPECT_THAT(AwaitRequest(), testing::StartsWith(R"({"data":[{"category":"event_load_p100")"));
}

// A failing send is an outcome too, which could cause a further record and a further send. As
// these sends fail at once, that could go round without end; the bound of 5 shows that it stops.
TEST_F(LogFacadeTest, SendsThatFailAtOnceDoNotFeedOnThemselves) {
    LaunchWithFacade(10);
    RemoteLog.SetQueuesDisabled(true);
    Stack->Services.Dispose();
    Wait(60);
    Succeed("login");
    EXPECT_THAT(Outcomes, testing::SizeIs(testing::Lt(5u)));
    EXPECT_THAT(Complaints, testing::Not(HasSubstr("mBatchMode")));
}

TEST(LogMetricsTest, FailedChecksLeaveFieldsOut) {
    Adapters::LogPerformanceBuilder builder{{.Category = "fps", .GamePhase = "InGame", .AppVersion = "1"}};
    // Fields that were not set are left out, except memUsageMB and sessionId, which are written as
    // 0 and null.
    EXPECT_EQ(Core::JsonUtil::Json::Serialize(Adapters::LogPerformanceMetric(builder).ToJson()),
              R"({"category":"fps","gamePhase":"InGame","appVersion":"1","memUsageMB":0,"sessionId":null})");
    // Without a category there is no metric name to derive, and the result is an empty text.
    builder.Category.clear();
    EXPECT_EQ(Adapters::LogPerformanceMetric(builder).Metric(), "");
}

}  // namespace

}  // namespace Korvane::Metrics::Analytics

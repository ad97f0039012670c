/*
 * Checks how load times and frame times become performance records. The tests move the clock, tell
 * the service what the app is doing, and read the records that come out. Time spent in the
 * background must not count towards a load. Frame times are gathered in buckets and go out as an
 * average and percentiles when a new frame arrives after a long enough wait.
 */
#include "analytics/metrics/MetricsFixture.h"
#include "analytics/metrics/service/FrameData.h"

namespace Korvane::Metrics::Analytics {
namespace {

struct PerformanceTest : MetricsFixture {
    /// The type and the seconds of the load that becoming interactive reports.
    std::string FinishLoad() {
        Service().OnStartInteractive();
        const auto loads = Take().Only("performance: load_time/load_screen/total_time");
        return loads.empty() ? "none" : loads[0]["family"] + " " + loads[0]["value"];
    }

    // A frame is needed after the wait, because tracking one is what sets off a send. The frame
    // itself stays among the samples for later calls.
    bool SendsAfter(double seconds, double frameTimeInMs) {
        Wait(seconds);
        Service().DoTrackFrameTime(GamePhase::InGame, frameTimeInMs);
        return !Take().empty();
    }
};

TEST_F(PerformanceTest, EachLoadIsReportedOnceWithoutItsTimeInTheBackground) {
    // This second is added to the first load: 1 + 1 + 0.5 is 2.5, reported as 2, while the 60 in
    // the background are left out. The 3.5 further down becomes 4, so halves go to the even
    // number.
    Settings.ColdStartLoadTime = 1;
    Launch();
    Wait(1);
    Service().OnAppPaused();
    Wait(60);
    Service().OnAppResumed();
    Wait(0.5);
    EXPECT_EQ(FinishLoad(), "cold_boot 2");
    EXPECT_EQ(FinishLoad(), "none");

    // Pausing and resuming an interactive app begins a load of another type, which can be reported
    // again.
    Service().OnAppPaused();
    Service().OnAppResumed();
    Wait(3.5);
    EXPECT_EQ(FinishLoad(), "after_resume 4");

    EXPECT_TRUE(Service().OnStopInteractive());
    EXPECT_FALSE(Service().OnStopInteractive());
    Wait(1.2);
    EXPECT_EQ(FinishLoad(), "phase_transition 1");
}

TEST_F(PerformanceTest, ALoadThatEndsInTheBackgroundIsNotCountedTwice) {
    Launch();
    Wait(3);
    Service().OnAppPaused();
    Wait(60);
    // The 3 seconds were already gathered at the pause. Adding them again would give 6, and adding
    // the background would give 63.
    EXPECT_EQ(FinishLoad(), "cold_boot 3");
}

TEST_F(PerformanceTest, AStartAfterAShutdownInTheBackgroundIsInTheForeground) {
    Launch();
    Service().OnAppPaused();
    Service().OnAppShutdown();

    // The start has to clear the paused state left by the shutdown. Otherwise the next 4 seconds
    // would count as background, and the pause at the end would be refused as a second one.
    Service().OnAppStarted();
    Wait(4);
    EXPECT_EQ(FinishLoad(), "cold_boot 4");
    EXPECT_TRUE(Service().OnAppPaused());
}

// A frame at 60 per second lasts 16.67 ms, so 16.5 stays in bucket 16 while 16.7 goes up to 17.
// The same holds at 33.33 and 66.67 ms. Times beyond the 250 buckets land in the last one, 249,
// however large they are.
TEST(FrameDataTest, FramesAreRoundedUpUnlessTheyKeepARate) {
    const std::pair<double, double> cases[] = {{0, 0},     {15.2, 16}, {16.5, 16}, {16.7, 17}, {33.2, 33},
                                               {33.4, 34}, {66.6, 66}, {66.7, 67}, {400, 249}, {1e300, 249}};
    FrameData frames(250);
    for (const auto& [frameTime, bucket] : cases) {
        frames.Add(frameTime);
        EXPECT_EQ(frames.TakeStatistics().Figures.at(1).Value, bucket) << frameTime;
    }

    // A 16-bit counter would be back at 0 after 65,536 equal frames. The full bucket must still
    // report 32,768 samples.
    for (int i = 0; i < 65536; ++i) frames.Add(10);
    EXPECT_EQ(frames.TakeStatistics().NumberOfSamples, 32768);
}

TEST_F(PerformanceTest, FrameTimesAreReportedForEachPhase) {
    LaunchQuietly();
    for (int frameTime = 101; frameTime <= 200; ++frameTime)
        Service().DoTrackFrameTime(GamePhase::InDialog, frameTime, "shop");
    // A negative time is refused and leaves no trace: the InGame records below count two samples.
    EXPECT_FALSE(Service().DoTrackFrameTime(GamePhase::InGame, -1));
    Service().DoTrackFrameTime(GamePhase::InGame, 10);
    Wait(60);
    Service().DoTrackFrameTime(GamePhase::InGame, 19.5);

    // One InGame frame sends the samples of both phases. Of the hundred dialog frames, the 50th is
    // 150 and the 99th is 199. Of the two InGame frames, p99 is still the first, since 0.99 * 2 is
    // cut to 1, and 19.5 has been rounded up to 20.
    const auto records = Take();
    EXPECT_THAT(records.Column("value"),
                ElementsAre("15", "10", "10", "10", "10", "20", "150", "150", "190", "195", "199", "200"));
    EXPECT_EQ(records.front().ToString(), "performance: fps/InGame/average/2 = 15");
    EXPECT_EQ(records.back().ToString(), "performance: fps_p100/InDialog-shop/p100/100 = 200");

    Wait(120);
    Service().DoTrackFrameTime(GamePhase::InGame, 5);
    // Six figures of 5 show that the earlier samples were used up by the send, and that a phase
    // without new frames sends nothing.
    EXPECT_THAT(Take().Column("value"), ElementsAre("5", "5", "5", "5", "5", "5"));
}

TEST_F(PerformanceTest, TheWaitDoublesAndIsShorterForSlowFrames) {
    LaunchQuietly();
    EXPECT_FALSE(SendsAfter(59, 16));
    EXPECT_TRUE(SendsAfter(1, 16));
    EXPECT_FALSE(SendsAfter(119, 16));
    EXPECT_TRUE(SendsAfter(1, 16));
    // Doubling once more would make the third wait 240 seconds, but frames of 70 ms get through
    // after 60.
    EXPECT_FALSE(SendsAfter(59, 70));
    EXPECT_TRUE(SendsAfter(1, 70));

    // With nothing stored there is nothing to send, however long the wait. The launch is needed
    // for the setting to take effect.
    Settings.MaxFrameTimeStored = 0;
    LaunchQuietly();
    EXPECT_FALSE(SendsAfter(600, 16));
}

}  // namespace

}  // namespace Korvane::Metrics::Analytics

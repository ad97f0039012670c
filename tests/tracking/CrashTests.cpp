/*
 * Kills child processes with SIGKILL while tracking records are being stored, loaded or sent, then
 * delivers what is left from the surviving process and checks that the written records arrived
 * under one stamp each. The server and the queue folder belong to the first process and are handed
 * down through environment variables, so the killed runs and the final delivery work on the same
 * files. Each death test picks up what the one before it left, so their order matters.
 */
#include <csignal>
#include <cstdlib>
#include <map>
#include <set>

#include "base/ThreadPool.h"
#include "tracking/TrackingFixture.h"

namespace Korvane::Kdk::Services::Track {

namespace {

// More than one batch: a batch takes 1000 counts, so 1500 leave work between two answers.
constexpr int Total = 1500;
constexpr const char* UrlVariable = "TRACKING_TEST_URL";
constexpr const char* FolderVariable = "TRACKING_TEST_FOLDER";

enum class Moment {
    AfterLoading,
    WhileStoringAgain,
    BeforeTheOldFileGoes,
    BeforeAnAnswerIsRead,
    AtAnAnswer,
    BetweenAnswers
};

/// Each run that dies is a process of its own, which repeats the test up to that run. It finds the first process's
/// server and queue folder in its environment.
class Crash : public TrackingFixture, public testing::WithParamInterface<Moment> {
protected:
    Crash() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The last argument keeps a value that is already set, so a child started afresh uses the
        // first process's server and not the one it has just made itself.
        setenv(UrlVariable, Server.Url().c_str(), 0);
        setenv(FolderVariable, Folder.Path().c_str(), 0);
        Settings.StoragePath = std::getenv(FolderVariable);
        // What a killed process leaves lying about goes when this folder does.
        setenv("TMPDIR", Folder.Path().c_str(), 1);
    }

    ~Crash() override {
        // Left set, these would tie the next test to a server and a folder that are gone.
        unsetenv(UrlVariable);
        unsetenv(FolderVariable);
        setenv("TMPDIR", Folder.Path().parent_path().c_str(), 1);
    }

    static void Die() { std::raise(SIGKILL); }

    static void DieOnceWritten() {
        Base::ThreadPool::WaitUntilIdle();
        Die();
    }

    void LogOfflineAndDie(int written) {
        SetOnline(false);
        Reopen();
        LogCounts(1, written);
        // From here on the counts up to written are on disk; those logged below may be cut off at
        // any point.
        Base::ThreadPool::WaitUntilIdle();
        if (written < Total) LogCounts(written + 1, Total);
        Die();
    }

    void RunUntil(Moment moment) {
        Common::ServicesSettings settings = Stack->Services.Settings();
        settings.KorvaneServiceUrl = std::getenv(UrlVariable);
        Common::ServicesCommonPackage services(Stack->Net, settings);
        services.Client().SetSession(Stack->LogIn());
        Open(services);
        if (moment == Moment::AfterLoading) DieOnceWritten();

        int loaded = 0;
        Ties.Follow(Service().OnTrackCallLoaded, [&] {
            ++loaded;
            // Dies with 700 of 1500 loaded and without waiting for the pool, so the storing may be
            // half done.
            if (moment == Moment::WhileStoringAgain && loaded == 700) Die();
            if (moment == Moment::BeforeTheOldFileGoes && loaded == Total) DieOnceWritten();
        });
        SettleFiles();

        Service().InitializeAppLoadId();
        if (moment == Moment::BeforeAnAnswerIsRead) Ties.Follow(Stack->WebClient.OnSuccess, Die);
        Ties.Follow(Service().OnBatchFlush, moment == Moment::AtAnAnswer ? Die : DieOnceWritten);
        Flush();
    }

    /// The stamps under which each count has arrived, in this run and all before.
    std::map<int, std::set<std::string>> FinishDelivery() {
        Stack->LogIn();
        Reopen();
        Service().InitializeAppLoadId();
        FlushAll();
        std::map<int, std::set<std::string>> stamps;
        for (const SentRecord& record : TakeRecords()) {
            // A resend under the old stamp adds nothing to the set, while a second stamp makes its
            // size two.
            if (record.Text("counter") == "test") stamps[std::stoi(record.Text("value"))].insert(record.Stamp);
        }
        return stamps;
    }
};

TEST_P(Crash, EveryWrittenRecordArrivesUnderOneStamp) {
    EXPECT_EXIT(LogOfflineAndDie(Total), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(RunUntil(GetParam()), testing::KilledBySignal(SIGKILL), "");
    // The second killed run starts from whatever the first has left behind.
    EXPECT_EXIT(RunUntil(GetParam()), testing::KilledBySignal(SIGKILL), "");

    const auto stamps = FinishDelivery();
    EXPECT_EQ(stamps.size(), Total);
    EXPECT_THAT(stamps, testing::Each(testing::Pair(testing::_, testing::SizeIs(1))));
    EXPECT_THAT(Drops, testing::IsEmpty());

    Reopen();
    EXPECT_FALSE(Flush());
}

INSTANTIATE_TEST_SUITE_P(At, Crash,
                         testing::Values(Moment::AfterLoading, Moment::WhileStoringAgain, Moment::BeforeTheOldFileGoes,
                                         Moment::BeforeAnAnswerIsRead, Moment::AtAnAnswer, Moment::BetweenAnswers));

using CrashWhileLogging = Crash;

TEST_F(CrashWhileLogging, LosesOnlyWhatWasNotYetWritten) {
    EXPECT_EXIT(LogOfflineAndDie(700), testing::KilledBySignal(SIGKILL), "");

    const auto stamps = FinishDelivery();
    ASSERT_GE(stamps.size(), 700U);
    // Counts start at 1, so if 1 to 950 survive, both sides are 950; with 800 missing it would be
    // 950 against 949.
    EXPECT_EQ(stamps.rbegin()->first, std::ssize(stamps)) << "There is a gap.";
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track

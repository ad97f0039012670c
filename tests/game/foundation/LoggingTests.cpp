/*
 * Writes log records under a simulated clock and reads them back, both through the static Logger
 * and through LoggingSystem and LogFileIO directly. Records wait in memory until a save, which
 * follows from the passing of the save interval, from enough records or from Terminate. The save
 * loop works on the thread pool, so a test advances the clock and then waits for the pool to be
 * idle before it looks at the files. File names carry their time of making, which is what rotation
 * and pruning are tested against.
 */
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "engine/host/Console.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/logging/LoggingSystem.h"
#include "support/host/HostFixture.h"

namespace Skerrow::Systems::Logging {
namespace {

namespace fs = std::filesystem;
using Base::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Logs : public testing::Test, protected Testing::HostFixture {
protected:
    // This body runs before the members are destroyed, so work left on the pool ends while the
    // folder, the syncer and the configuration still exist.
    ~Logs() override {
        Logger::Shutdown();
        Base::ThreadPool::WaitUntilIdle();
    }

    // Gives the path that a log file made that long before the simulated present would have; an
    // empty span means a file made now.
    fs::path FileMade(TimeSpan ago) const {
        const std::string stamp = (Base::Clock::UtcNow() - ago).ToString(LogFileIO::LogFileNameDateFormat);
        return config.Path / (config.LogPrefix + stamp + ".log");
    }

    std::vector<fs::path> Files() const { return {fs::directory_iterator(config.Path), fs::directory_iterator()}; }

    void WaitForTheSaveLoop() {
        Clock().AdvanceSeconds(1);
        Base::ThreadPool::WaitUntilIdle();
    }

    // Declared before the configuration, whose initialiser takes the folder's path.
    Testing::TempFolder folder;
    EmptyFileSystemSyncer syncer;
    LoggerConfig config{.Path = folder.Path(),
                        .RotationThreshold = 7,
                        .AutoSaveInterval = TimeSpan::FromSeconds(1),
                        .MaxArchiveFiles = 1000};
};

// The record logged before Initialize is lost, and a second Initialize does no harm. Three records
// stay in memory until the second has passed, so ReadLogs is empty before that. The ten at the end
// are readable without a step of the clock, because the tenth brings about a save of its own.
TEST_F(Logs, TheLoggerSavesEachSecondAndAtTheTenthRecord) {
    Logger::Info("too early");
    Logger::Initialize();
    Logger::Initialize();
    std::vector<std::string> forwarded;
    const auto subscription = Logger::SubscribeToInfoLog([&](const std::string& text) { forwarded.push_back(text); });

    Logger::Info("one");
    Logger::Debug("never");
    Logger::Warn("");
    Logger::Error("three");
    EXPECT_EQ(Logger::ReadLogs(), "");
    WaitForTheSaveLoop();
    EXPECT_EQ(Logger::ReadLogs(),
              "20240314 12:00:00.000 | I | one\n20240314 12:00:00.000 | W | \n20240314 12:00:00.000 | E | three\n");
    EXPECT_THAT(forwarded, ElementsAre("one"));
    EXPECT_TRUE(fs::exists(Host().DataPath() / "skerrow-20240314-12.00.00.000.log"));

    Logger::Warn("next second");
    WaitForTheSaveLoop();
    EXPECT_THAT(Logger::ReadLogs(), HasSubstr("next second"));

    for (int i = 1; i <= 10; ++i) Logger::Warn(Base::Format("burst {0}", i));
    EXPECT_THAT(Logger::ReadLogs(), HasSubstr("burst 10"));
}

TEST_F(Logs, FourThreadsLoseAndRepeatNoLineAcrossRotations) {
    constexpr int Threads = 4;
    constexpr int LinesEach = 300;
    // The 1200 lines come to about 41,500 bytes, some 20 times this limit, so more than ten files
    // are expected even if some overshoot it. The fixture's archive limit of 1000 keeps them from
    // being pruned.
    config.MaxFileSize = 2000;
    const auto system = LoggingSystem::Start(config);
    {
        // The threads join at the end of this block, so the last line is logged before Terminate
        // saves what remains.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int line = 0; line < LinesEach; ++line)
                    system->Log(Base::Format("#{0} {1}", thread, line), LogLevel::Info);
            });
        }
        for (int second = 0; second < 20; ++second) WaitForTheSaveLoop();
    }
    system->Terminate();

    std::vector<int> next(Threads);
    const std::string text = system->ReadLogs();
    for (const std::string_view line : Base::Split(Base::Trim(text), '\n')) {
        // A message such as "#2 17" gives its thread as one digit, which holds for up to ten
        // threads. Each thread's lines must count up from 0 without a gap or a repeat, whatever
        // the order between threads.
        const std::string_view message = line.substr(line.find('#'));
        const int thread = message[1] - '0';
        ASSERT_EQ(message, Base::Format("#{0} {1}", thread, next.at(thread)++));
    }
    EXPECT_THAT(next, testing::Each(LinesEach));
    EXPECT_GT(Files().size(), 10u);
}

// Made at 12:00, the file is still in use at 11:00 the next day, past midnight. At exactly 24
// hours the next write goes to a new file named after that moment.
TEST_F(Logs, AFileRotatesAWholeDayAfterItWasMade) {
    LogFileIO files(config, syncer);
    Clock().Advance(TimeSpan::FromHours(23));
    files.WriteToFile("past midnight");
    EXPECT_THAT(Files(), SizeIs(1));
    Clock().Advance(TimeSpan::FromHours(1));
    files.WriteToFile("a day later");
    EXPECT_EQ(Base::ReadFile(FileMade({})), "a day later\n");
}

TEST_F(Logs, AFailedRotationKeepsWritingToTheOldFile) {
    LogFileIO files(config, syncer);
    Clock().Advance(TimeSpan::FromDays(1));
    // A directory that already has the new file's name makes opening it fail. One second later the
    // name is a different one, and the rotation succeeds.
    fs::create_directory(FileMade({}));
    EXPECT_TRUE(files.WriteToFile("kept"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot create streamWriter")));

    Clock().AdvanceSeconds(1);
    files.WriteToFile("moved on");
    EXPECT_EQ(Base::ReadFile(FileMade({})), "moved on\n");
    EXPECT_EQ(files.ReadLogs(), "kept\nmoved on\n");
}

// Each file holds its own age, so ReadLogs lists what was kept, oldest first. With a threshold of
// 7 the file of 7 days goes, while 0 turns the age limit off. A size limit of 6 leaves one file of
// 3 bytes, not two.
TEST_F(Logs, OldFilesArePrunedByCountAgeAndTotalSize) {
    const struct {
        int RotationThreshold;
        int MaxArchiveFiles;
        std::uintmax_t MaxTotalLogSize;
        std::string Kept;
    } cases[] = {{7, 9, 99, "6d 2d 1d "}, {0, 9, 99, "7d 6d 2d 1d "}, {7, 3, 99, "2d 1d "}, {7, 9, 6, "1d "}};
    for (const auto& [threshold, maxFiles, maxSize, kept] : cases) {
        // Earlier cases have deleted some of these files, so the set is written anew for each
        // case.
        for (const int days : {1, 2, 6, 7})
            Base::ReplaceFile(FileMade(TimeSpan::FromDays(days)), Base::Format("{0}d ", days));
        config.RotationThreshold = threshold;
        config.MaxArchiveFiles = maxFiles;
        config.MaxTotalLogSize = maxSize;
        EXPECT_EQ(LogFileIO(config, syncer).ReadLogs(), kept);
    }
}

TEST_F(Logs, AFileWithoutADateIsReportedAndKept) {
    Base::ReplaceFile(config.Path / (config.LogPrefix + "notes"), "mine");
    EXPECT_EQ(LogFileIO(config, syncer).ReadLogs(), "mine");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error occured while checking a log file")));
}

// Enabling twice must not record an error twice.
TEST_F(Logs, NativeLogsTakeOnlyTheEnginesErrors) {
    const auto system = LoggingSystem::Start(config);
    system->EnableNativeLogs();
    system->EnableNativeLogs();
    Engine::Console::Warning("ignored");
    Engine::Console::Error("taken");
    system->Terminate();
    EXPECT_EQ(system->ReadLogs(), "20240314 12:00:00.000 | E | taken\n");
    TakeErrors();
}

}  // namespace
}  // namespace Skerrow::Systems::Logging

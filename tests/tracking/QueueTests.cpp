/*
 * Checks that queued jobs survive restarts, full disks and early shutdown, in files and in
 * preferences, and that track events keep their exact text form. A storage appends jobs to a
 * numbered batch; `BeginBatch` closes that batch and returns its number, and `EndBatch` removes it
 * after moving the jobs still owed to the current one. On `Init`, old batches are read and their
 * jobs raised through `OnJobLoaded`, and the test fixture stores them again as an owner would.
 * File work runs on a pool thread and its results return through the main dispatcher, so the file
 * tests must let both settle before they look.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/ThreadPool.h"
#include "core/preferences/InMemoryPreferences.h"
#include "runtime/threading/ManualThreadDispatcher.h"
#include "support/base/TempFolder.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/queues/FileJobStorage.h"
#include "tracking/queues/PreferencesTrackStorage.h"
#include "tracking/wire/JsonTrackCallFactory.h"

namespace Korvane::Kdk::Services::Common {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// A line is the job, a comma and "w". The split is at the last comma, so "a,b,w" gives the job
// "a,b". Any other ending throws, which makes the storage skip that line.
struct WordSerializer : IJobSerializer<std::string> {
    std::string Serialize(const std::string& job) const override { return job + ",w"; }
    std::optional<std::string> Deserialize(std::string_view data, std::string_view additional) const override {
        if (additional != "w") throw Base::FormatException("Not a word.");
        return std::string(data);
    }
};

struct Queue : testing::Test {
    /// Notes what the storage loads and, like a real owner, stores it again.
    void Follow(IBatchedJobStorage<std::string>& storage) {
        Ties.Follow(storage.OnJobLoaded, [&](const auto& loaded) {
            Loaded.push_back(loaded.Job);
            storage.Store(loaded.Job);
        });
        Ties.Follow(storage.OnInsufficientJobStorage,
                    [this](const auto& failed) { Unwritten.push_back(failed.JobCall); });
    }

    // Shared with the storages, so a test can change a limit here before it opens one.
    const std::shared_ptr<Core::Util::BatcherSettings> Settings =
        std::make_shared<Core::Util::BatcherSettings>(4, 1, 4, 5.0F, 0);
    std::vector<std::string> Loaded;
    std::vector<std::string> Unwritten;
    Base::Owner Ties;
};

struct FileQueue : Queue {
    FileQueue() { fs::create_directories(Jobs); }

    // Subscribes but does not call `Init`, so that a test can act between the two. The handlers
    // must be in place first, or jobs loaded by `Init` would reach nobody.
    std::unique_ptr<FileJobStorage<std::string>> Make() {
        auto storage = std::make_unique<FileJobStorage<std::string>>(Main, "jobs", Folder.Path(), FileName, Settings,
                                                                     std::make_shared<WordSerializer>());
        Follow(*storage);
        return storage;
    }

    std::unique_ptr<FileJobStorage<std::string>> Open() {
        // Forgets the jobs of an earlier queue, so that after a second `Open` the list shows what
        // that queue alone has loaded.
        Loaded.clear();
        auto storage = Make();
        storage->Init();
        Settle();
        return storage;
    }

    // Main thread actions can start file work, and file work can queue new actions, so one pass is
    // not enough. The loop ends when the pool is idle and has left nothing for the main thread.
    void Settle() {
        do {
            Main.ProcessQueue();
            Base::ThreadPool::WaitUntilIdle();
        } while (Main.HasQueuedActions());
    }

    // Settles first because lines are written on another thread. The result is empty if there is
    // no such file.
    std::optional<std::string> Content(const std::string& name) {
        Settle();
        return Base::ReadFile(Jobs / name);
    }

    Testing::TempFolder Folder;
    // Must stay below `Folder`, since members are initialized in the order of their declaration
    // and this one asks `Folder` for its path.
    const fs::path Jobs = Folder.Path() / "jobs";
    std::string FileName = "Q";
    Core::Util::ManualThreadDispatcher Main{true};
};

TEST_F(FileQueue, LoadsTheLastWholeLinesOfItsOwnFiles) {
    // Five lines end in a line break, and "torn" does not, so it counts as half written. The last
    // four of the five are read, which drops "old". Of those, "no comma" and "bad,x" cannot be
    // parsed and still use up two places, leaving "a,b" and "c".
    Base::ReplaceFile(Jobs / "Q0.txt", "old,w\na,b,w\nno comma\nbad,x\nc,w\r\ntorn,w");
    Base::ReplaceFile(Jobs / "Q1.txt",
                      "\xEF\xBB\xBF"
                      "d,w\n");
    Base::ReplaceFile(Jobs / "q2.txt", "foreign,w\n");
    const auto storage = Open();

    EXPECT_THAT(Loaded, ElementsAre("a,b", "c", "d"));
    EXPECT_EQ(Content("Q0.txt"), "a,b,w\nc,w\nd,w\n");
    // The two files are the new Q0.txt and q2.txt, whose lower-case name does not belong to this
    // queue.
    EXPECT_EQ(std::distance(fs::directory_iterator(Jobs), {}), 2);
    EXPECT_EQ(storage->QueuedCount(), 0);
}

TEST_F(FileQueue, LongFilesComeBackFileAfterFileAFewHundredAFrame) {
    Settings->MaxQueuedJobs = 1000;
    std::vector<std::string> written;
    for (const char* name : {"Q1.txt", "Q0.txt"}) {
        std::string text;
        for (int line = 0; line < 700; ++line) {
            written.push_back(name + std::to_string(line));
            text += written.back() + ",w\n";
        }
        Base::ReplaceFile(Jobs / name, text);
    }
    // Makes Q1.txt the older file. Its jobs must come back first in spite of its higher number, so
    // the order follows the time of writing.
    fs::last_write_time(Jobs / "Q1.txt", fs::last_write_time(Jobs / "Q0.txt") - std::chrono::seconds(10));

    const auto storage = Make();
    storage->Init();
    std::size_t mostInAFrame = 0;
    // A single frame is run per turn, to measure how many jobs it hands over. With 700 lines and
    // at most 500 a frame, one file needs two frames or more.
    for (int frame = 0; frame < 100; ++frame) {
        Base::ThreadPool::WaitUntilIdle();
        const std::size_t before = Loaded.size();
        Main.ProcessFrame();
        mostInAFrame = std::max(mostInAFrame, Loaded.size() - before);
    }
    EXPECT_EQ(Loaded, written);
    EXPECT_LE(mostInAFrame, 500U);
    EXPECT_EQ(std::distance(fs::directory_iterator(Jobs), {}), 1);
}

TEST_F(FileQueue, BatchesGoRoundButNeverOntoOneInFlight) {
    const auto storage = Open();
    storage->Store("a");
    const StoredLine b = storage->Store("b");
    EXPECT_EQ(storage->BeginBatch(), 0);
    storage->Store("c");
    EXPECT_EQ(storage->BeginBatch(), 1);
    EXPECT_EQ(Content("Q0.txt"), "a,w\nb,w\n");

    // Batch 0 ends with "b" still owed, so "b" is written to the current file, Q2.txt, before
    // Q0.txt goes. "a" is done and disappears with it.
    storage->EndBatch(0, {b});
    storage->EndBatch(1);
    EXPECT_EQ(Content("Q2.txt"), "b,w\n");
    EXPECT_FALSE(Content("Q0.txt") || Content("Q1.txt"));

    // Earlier, 1 was followed by 2 because 0 was still in flight. Now each batch ends before the
    // next begins, and 1 is followed by 0.
    for (const int expected : {2, 1, 0, 1}) {
        EXPECT_EQ(storage->BeginBatch(), expected);
        storage->EndBatch(expected);
    }
    // No batch has lines left, so disposing removes the empty folder as well.
    storage->Dispose();
    EXPECT_FALSE(fs::exists(Jobs));
}

TEST_F(FileQueue, OnlyAnOpenQueueTouchesItsFolder) {
    const auto first = Open();
    first->Store("a");
    // Constructing a successor is enough to close the first queue, even before `Init`. Both
    // refused stores return an empty result, and neither they nor the successor's destruction
    // change the file.
    auto second = Make();
    EXPECT_FALSE(first->Store("after its successor"));
    EXPECT_FALSE(second->Store("before Init"));
    second.reset();
    EXPECT_EQ(Content("Q0.txt"), "a,w\n");
}

TEST_F(FileQueue, AFullDiskIsReportedOnceAndDeletesNothingThatIsStillOwed) {
    const auto storage = Open();
    // A link in place of a file is set aside unless this run has used the name already.
    storage->EndBatch(storage->BeginBatch());
    // The two empty batches use the numbers 0 and 1, so the queue is back at 0 when "owed" is
    // stored, and the link stands where batch 1 will write.
    storage->EndBatch(storage->BeginBatch());
    Settle();
    fs::create_symlink("/dev/full", Jobs / "Q1.txt");
    const StoredLine owed = storage->Store("owed");
    storage->BeginBatch();
    storage->Store("x");
    storage->Store("y");
    // "owed" cannot be moved to the full file, so Q0.txt must stay. The queue later returns to
    // number 0 and appends "z" behind it.
    storage->EndBatch(0, {owed});
    storage->BeginBatch();
    storage->Store("z");

    EXPECT_EQ(Content("Q0.txt"), "owed,w\nz,w\n");
    // "y" failed as well, but a further failure on the same file is not reported.
    EXPECT_THAT(Unwritten, ElementsAre("x"));
}

TEST_F(FileQueue, AnOldFileStaysUntilItsJobsCouldBeStoredAgain) {
    Base::ReplaceFile(Jobs / "Q1.txt", "a,w\n");
    const auto first = Make();
    first->Init();
    // By now the old file has been read, but its job still waits for the main thread.
    Base::ThreadPool::WaitUntilIdle();
    // Before the old jobs reach the main thread, the queue moves on to a file where no write succeeds.
    first->EndBatch(first->BeginBatch());
    first->EndBatch(first->BeginBatch());
    Base::ThreadPool::WaitUntilIdle();
    fs::create_symlink("/dev/full", Jobs / "Q1.txt");
    first->BeginBatch();
    // The handler in `Follow` now stores "a" again, and that write fails. The old file is then the
    // last copy, and the next `Open` must find it.
    Settle();
    EXPECT_THAT(Loaded, ElementsAre("a"));
    EXPECT_THAT(Unwritten, ElementsAre("a"));
    first->Dispose();

    Open();
    EXPECT_THAT(Loaded, ElementsAre("a"));
    EXPECT_EQ(Content("Q0.txt"), "a,w\n");
}

TEST_F(FileQueue, AnOldFileOutlastsAQueueClosedBeforeItsJobsCameBack) {
    Base::ReplaceFile(Jobs / "Q1.txt", "a,w\n");
    // It is gone before its jobs reach the main thread, so that they cannot be stored again.
    const auto first = Make();
    first->Init();
    Base::ThreadPool::WaitUntilIdle();
    first->Dispose();
    Settle();
    // The job is still raised after `Dispose`, but storing it again is refused, so the old file
    // has to stay for the next queue.
    EXPECT_THAT(Loaded, ElementsAre("a"));

    Open();
    EXPECT_THAT(Loaded, ElementsAre("a"));
    EXPECT_EQ(Content("Q0.txt"), "a,w\n");
}

TEST_F(FileQueue, AnOldFileThatCannotBeSetAsideOutlastsTheBatchOfItsNumber) {
    FileName = std::string(248, 'Q');  // The name that it would be given is too long for the file system.
    Base::OutputFile(Jobs / (FileName + "0.txt"), Base::OutputFile::Mode::Truncate).Write("old,w\n");
    const auto storage = Open();
    const StoredLine owed = storage->Store("new");
    // Ending batch 0 would normally delete the file of that number. Here that file still holds the
    // old line, so it is kept and the owed line goes to number 1.
    storage->EndBatch(storage->BeginBatch(), {owed});

    EXPECT_EQ(Content(FileName + "0.txt"), "old,w\n");
    EXPECT_EQ(Content(FileName + "1.txt"), "new,w\n");
}

struct PreferenceQueue : Queue {
    Core::Util::InMemoryPreferences Prefs;
    std::optional<PreferencesJobStorage<std::string>> Storage;

    void Open() {
        // Replaces an earlier storage but leaves `Prefs` as it is. `Init` raises the old jobs
        // before it returns, so no settling is needed here.
        Storage.emplace(Prefs, Settings, "x", std::make_shared<WordSerializer>());
        Follow(*Storage);
        Storage->Init();
    }
};

TEST_F(PreferenceQueue, KeepsTheNewestLinesOfEachBatch) {
    Open();
    Storage->MaxCallsPerBatch = 2;
    Storage->Store("a");
    Storage->Store("b");
    const StoredLine c = Storage->Store("c");
    // The batch keeps its two newest lines, while its count goes on to 3 and so includes the
    // dropped "a".
    EXPECT_EQ(Prefs.GetString("x0"), "b,w\nc,w");
    EXPECT_EQ(Prefs.GetInt("x0-cnt"), 3);

    Storage->EndBatch(Storage->BeginBatch(), {c});
    EXPECT_FALSE(Prefs.HasKey("x0") || Prefs.HasKey("x0-cnt"));
    EXPECT_EQ(Prefs.GetString("x1"), "c,w");
    EXPECT_EQ(Prefs.GetInt("xMaxBatchId"), 1);
}

TEST_F(PreferenceQueue, LoadingKeepsWhatIsStoredAgainAndNoStaleCount) {
    // The new queue also writes to x0, so the old text must be taken out before the jobs are
    // stored again, or clearing it would lose them. The stale count of 100 gives way to the three
    // jobs that were readable.
    Prefs.SetString("x0", "a,w\n\nbad\nb,w");
    Prefs.SetInt("x0-cnt", 100);
    Prefs.SetString("x3", "c,w");
    Prefs.SetInt("x3-cnt", 1);
    Prefs.SetInt("xMaxBatchId", 3);
    Open();

    EXPECT_EQ(Prefs.GetString("x0"), "a,w\nb,w\nc,w");
    EXPECT_EQ(Prefs.GetInt("x0-cnt"), 3);
    EXPECT_FALSE(Prefs.HasKey("x3") || Prefs.HasKey("x3-cnt"));
}

TEST_F(PreferenceQueue, HoldsTrackEventsUnderTheirOwnPrefix) {
    const Track::JsonTrackCallFactory factory;
    // This line lacks the version mark that `TrackJobSerializer` writes after the name, and it
    // must still be readable.
    Prefs.SetString("pPreferencesTrackStorage-1", R"("a":1,count)");
    Track::PreferencesTrackStorage storage(Prefs, factory, "p", Settings);
    Ties.Follow(storage.OnTrackEventsLoaded,
                [&](const auto& loaded) { Loaded.push_back(loaded.TrackEvent->EventName); });
    storage.Init();
    EXPECT_THAT(Loaded, ElementsAre("count"));
    EXPECT_FALSE(storage.Store(nullptr));
}

TEST(TrackLines, AreWrittenAndReadBackExactly) {
    using namespace Track;
    const JsonTrackCallFactory factory;
    const TrackJobSerializer serializer(factory);
    const auto stamped = [](TrackEventPtr event) {
        event->BatchUuidAndIndex("u", 5);
        return event;
    };
    const auto typed = [](bool high) { return std::make_shared<TrackEvent>("start", "1", R"({"a":1})", high); };
    const auto call = [&](int tag) {
        // The text contains both separators, a comma and a bar, to show that the line is split
        // behind the JSON and not inside it.
        return std::make_shared<TrackEvent>(factory.FromString(R"("a":"x,|")", "count", TrackCallTag{tag}));
    };
    const std::pair<TrackEventPtr, std::string> lines[] = {
        {typed(false), R"({"eventName":"start","eventVersion":"1","isHPEvent":false,"trackEvent":"\"a\":1"},|v2)"},
        {stamped(typed(true)), R"({"eventName":"start","eventVersion":"1","isHPEvent":true,"trackEvent":"\"a\":1",)"
                               R"("bUuid":"u","bIndex":5},|v2)"},
        {call(3), R"({"trackCall":"\"a\":\"x,|\"","tag":3},count|v1)"},
        {stamped(call(0)), R"({"trackCall":"\"a\":\"x,|\"","bUuid":"u","bIndex":5},count|v1)"},
    };
    for (const auto& [event, line] : lines) {
        EXPECT_EQ(serializer.Serialize(event), line);
        EXPECT_EQ(serializer.Serialize(serializer.ReadLine(line).value()), line);
        // A line cut off at any point must be refused as a whole, never read as a shorter event.
        for (std::size_t length = 0; length < line.size(); ++length) {
            EXPECT_FALSE(serializer.ReadLine(line.substr(0, length))) << line.substr(0, length);
        }
    }
    // In turn: an unknown version, a bar inside the event name, a body that is not an object, and
    // a typed event without its other members.
    for (const char* line : {"{},count|v3", "{},a|b|v1", "[],count|v1", R"({"eventName":"e"},|v2)"}) {
        EXPECT_FALSE(serializer.ReadLine(line)) << line;
    }
    // A batch id without an index is no stamp. The event is still read, but counts as not yet
    // stamped.
    EXPECT_FALSE(serializer.ReadLine(R"({"trackCall":"","bUuid":"u"},count|v1)").value()->IsStamped());
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Common

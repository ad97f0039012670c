/*
 * Drives the batched tracking service against a test server and a queue folder on disk, and checks
 * which records arrive, which are reported dropped and which stay stored. The tests typically log
 * numbered counts, flush, and compare the numbers the server received; reopening the service on
 * the same folder then plays the next run of the program and shows what the disk had kept. Flushes
 * and Drops gather outcomes over a whole test, so a test that goes on after checking them clears
 * them first. Timeouts, heartbeats and flood windows are reached by moving the test's clock.
 */
#include <fstream>
#include <set>

#include "base/Format.h"
#include "base/Subscription.h"
#include "core/util/TimeUtil.h"
#include "engine/host/Console.h"
#include "support/base/OddFiles.h"
#include "tracking/TrackingFixture.h"
#include "tracking/batched/FloodWindow.h"
#include "tracking/queues/BatchFiles.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using Cause = TrackCallDroppedCause;

const Testing::HttpReply DeletedAccount{
    .Status = 403,
    .Headers = {{"Error-Category", "pbr.auth.Exception"}, {"Error-Message", "kis.account.accountNotFound"}}};

struct Delivery : TrackingFixture {
    // Returns the live settings, so a test can change a limit in the middle of a run.
    BatchedTrackSettings& Limits() { return *Package->BatchedTrackSettings(); }
    BatcherSettings& NormalQueue() { return *Limits().NormalPrioritySettings(); }

    /// Forgets what the flood windows have counted.
    void LetAMinutePass() { Clock().AdvanceSeconds(61); }

    // What the server has received so far is discarded first, so the result holds only counts sent
    // after the reopening, which must have come from disk.
    std::vector<int> CountsOfTheNextRun() {
        TakeRecords();
        Reopen();
        FlushAll();
        return TakeCounts();
    }

    // The size is checked on its own because Each also holds for an empty list. Clearing lets the
    // next call count from zero.
    void ExpectDrops(std::size_t count, Cause cause) {
        EXPECT_THAT(Drops, SizeIs(count));
        EXPECT_THAT(Drops, Each(Field(&TrackCallDroppedEventArgs::Cause, cause)));
        Drops.clear();
    }
};

TEST_F(Delivery, RecordsWaitForTheLoginAndThenGoOutOnTheHeartbeat) {
    Reopen();
    Service().ResumeBatchers();
    LogCounts(1, 3);
    const TrackTask message = Service().LogMessage({.Channel = "push"});
    StepSeconds(6);
    // Attempts are made before the login, but they end without success and the message's task
    // stays open.
    EXPECT_THAT(Flushes, ElementsAre(false, false));
    EXPECT_FALSE(message.IsCompleted());

    Stack->LogIn();
    EXPECT_TRUE(message.Result().IsSuccessful());
    StepSeconds(5);
    Pump([&] { return Flushes.back(); });
    const std::vector<SentRecord> records = TakeRecords();
    EXPECT_EQ(records.front().Text("phylum"), "CurrentAppLoadId");
    // The count was logged before the login and so carries no player id, while the message,
    // completed only after it, names player 42.
    EXPECT_FALSE(records.end()[-2].Members.Contains("playerId"));
    EXPECT_EQ(records.back().Text("fromPlayerId"), "42");
    EXPECT_THAT(CountsOfTheNextRun(), IsEmpty());
}

TEST_F(Delivery, EachPriorityHasItsOwnStampsAndTheCallersEventIsLeftAlone) {
    OpenLoggedIn();
    const auto urgent = std::make_shared<TrackEvent>("e", "1", "{}", true);
    for (int i = 0; i < 101; ++i) {
        Service().LogEvent(urgent);
        LogCounts(i, i);
    }
    Flush();

    std::map<std::string, std::set<std::string>> uuids;
    std::set<std::string> stamps;
    for (const SentRecord& record : TakeRecords()) {
        // A stamp is a uuid of 36 characters, a slash and an index, so the prefix groups the
        // records that share a uuid.
        uuids[record.Text("ktrackEvent")].insert(record.Stamp.substr(0, 36));
        stamps.insert(record.Stamp);
    }
    EXPECT_THAT(uuids["e.1"], SizeIs(2));
    EXPECT_THAT(uuids["count"], SizeIs(3));
    // 101 urgent events and 101 counts make 202 records, and no two share a stamp although the
    // same event object was logged each time.
    EXPECT_THAT(stamps, SizeIs(202));
    // The service must stamp copies: the caller's object still has no data and no stamp after 101
    // uses.
    EXPECT_TRUE(urgent->SerializeData().empty() && !urgent->IsStamped());
}

TEST_F(Delivery, AnUrgentRecordIsResentUnderOneStamp) {
    OpenLoggedIn();
    Server.Enqueue({.Status = 503});
    Server.Enqueue({.Status = 503});
    Service().LogLevel({7});
    FlushAll();

    const std::vector<SentRecord> records = TakeRecords();
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_THAT(records, Each(Field(&SentRecord::Stamp, records[0].Stamp)));
    // Two refusals with 503 and then the default answer make three attempts, all with the stamp of
    // the first.
    EXPECT_THAT(Flushes, ElementsAre(false, false, true));
    Reopen();
    EXPECT_FALSE(Flush());
}

TEST_F(Delivery, AnUrgentRecordOutOfRetriesArrivesInTheNextRun) {
    OpenLoggedIn();
    Server.Always({.Status = 503});
    Service().LogLevel({7});
    FlushAll();
    const std::vector<SentRecord> attempts = TakeRecords();
    // The first send and five retries make six; then the record is dropped from memory, but its
    // stored copy stays for the next run.
    ASSERT_THAT(attempts, SizeIs(6));
    ExpectDrops(1, Cause::MaxRetriesReached);

    Server.Always({.Body = AllTaken});
    Reopen();
    Service().InitializeAppLoadId();
    FlushAll();
    // Exactly once, and under the old stamp, so a server that did take an earlier attempt could
    // recognise the repeat.
    EXPECT_THAT(TakeRecords(), testing::Contains(Field(&SentRecord::Stamp, attempts[0].Stamp)).Times(1));
}

TEST_F(Delivery, ARecordThatReachesNoServerIsKept) {
    OpenLoggedIn();
    // Points the requests at a port where no server is expected to listen, so the connection
    // itself fails and there is no status to judge by.
    Stack->WebClient.RewriteHook = [](Core::Net::WebRequestBase& request) { request.SetUrl("http://127.0.0.1:1/"); };
    LogCounts(1, 1);
    Flush();
    EXPECT_THAT(Flushes, ElementsAre(false));

    Stack->WebClient.RewriteHook = nullptr;
    EXPECT_THAT(CountsOfTheNextRun(), ElementsAre(1));
}

TEST_F(Delivery, AFailedNormalRecordOutlastsLaterSendsAndArrivesInTheNextRun) {
    OpenLoggedIn();
    for (const Testing::HttpReply& failure : {Testing::HttpReply{.Status = 503}, {.Dropped = true}}) {
        Server.Always(failure);
        LogCounts(1, 2);
        Flush();
        const std::string stamp = TakeRecords().at(0).Stamp;
        // Unlike an urgent record, a normal one is reported dropped after a single failed flush;
        // only the copy on disk is left.
        ExpectDrops(2, Cause::MaxRetriesReached);

        Server.Always({.Body = AllTaken});
        for (const int value : {3, 4, 5}) {
            LogCounts(value, value);
            // Each value goes out in a send of its own, which gives the cleaning up after a
            // success three chances to take the failed records along.
            Flush();
        }
        EXPECT_EQ(TakeCounts(), Numbers(3, 5));

        Reopen();
        Service().InitializeAppLoadId();
        FlushAll();
        const std::vector<SentRecord> records = TakeRecords();
        // The old records come first, in their old order and with their old stamp, ahead of the
        // app load record that this run has just logged.
        EXPECT_EQ(records.at(0).Stamp, stamp);
        EXPECT_EQ(records.at(1).Text("value"), "2");
        EXPECT_EQ(records.at(2).Text("counter"), "cold_app_load_id");
    }
}

TEST_F(Delivery, ARecordWhoseRequestTimesOutIsKept) {
    OpenLoggedIn();
    Server.Enqueue({.Held = true});
    LogCounts(1, 1);
    Service().SendImmediately();
    // Waits until the server holds the batch, so that the time which passes next counts against a
    // request that has really arrived.
    Pump([&] { return Server.Requests().size() == 2; });
    ASSERT_TRUE(StepUntil([&] { return !Flushes.empty(); }));
    // Released only after the flush was reported, so the late answer cannot be what ended the
    // request.
    Server.ReleaseHeld();
    EXPECT_THAT(Flushes, ElementsAre(false));
    EXPECT_THAT(CountsOfTheNextRun(), ElementsAre(1));
}

TEST_F(Delivery, OnlyARefusalFromTheServiceGivesTheBatchUpAndALineSaysSo) {
    // IsKept says whether the batch must arrive in the next run; a batch that is not kept must be
    // gone from disk as well.
    struct Case {
        const char* Name;
        Testing::HttpReply Reply;
        bool IsKept;
        /// The status that the line of a batch given up names; 0 for no line.
        int LoggedStatus = 0;
    };
    // The status alone does not decide. A 200 with a web page or an empty body keeps the batch,
    // since nothing shows that the service took it; 408 and 429 keep it although 400 and 404 give
    // it up; and a 403 depends on its error category.
    const Case cases[] = {
        {"server error", {.Status = 500}, true},
        {"too many requests", {.Status = 429}, true},
        {"request timeout", {.Status = 408}, true},
        {"unauthorized", {.Status = 401}, true},
        {"token invalid", {.Status = 403, .Headers = {{"Error-Category", "pbr.auth.NetworkTokenInvalid"}}}, true},
        {"account deleted", DeletedAccount, false},  // Reported dropped instead.
        {"page of a portal",
         {.Body = "<html><body>Sign in</body></html>", .Headers = {{"Content-Type", "text/html"}}},
         true},
        {"empty 200", {.Body = ""}, true},
        {"no content", {.Status = 204, .Body = ""}, true},
        {"redirect", {.Status = 302, .Body = "moved", .Headers = {{"Location", "/elsewhere"}}}, true},
        {"bad request", {.Status = 400}, false, 400},
        {"not found", {.Status = 404}, false, 404},
    };
    std::vector<std::string> lines;
    // Declared after the lines it fills, so the subscription ends before they are destroyed.
    const Base::Subscription console =
        Engine::Console::OnMessage().Subscribe([&](Engine::LogKind kind, const std::string& text) {
            if (kind == Engine::LogKind::Warning && text.find("refused") != std::string::npos) lines.push_back(text);
        });
    OpenLoggedIn();
    for (const auto& [name, reply, isKept, loggedStatus] : cases) {
        Server.Enqueue(reply);
        LogCounts(1, 3);
        Flush();
        EXPECT_THAT(Flushes, ElementsAre(false)) << name;
        Drops.clear();
        // Counted at the server because a batch may hold other records beside the three counts,
        // and the warning names the size of the whole batch.
        const std::size_t sent = TakeRecords().size();
        if (loggedStatus == 0) {
            EXPECT_THAT(lines, IsEmpty()) << name;
        } else {
            EXPECT_THAT(lines, ElementsAre(Base::Format("The tracking service refused a batch of {0} records with "
                                                        "status {1}; they are given up",
                                                        sent, loggedStatus)))
                << name;
        }
        lines.clear();
        EXPECT_EQ(CountsOfTheNextRun(), isKept ? Numbers(1, 3) : std::vector<int>()) << name;
        // By now a kept batch has been delivered and any other given up, so one more run must find
        // nothing in either case.
        Reopen();
        EXPECT_FALSE(Flush()) << name;
        Flushes.clear();
    }
}

TEST_F(Delivery, TheRecordsOfADeletedAccountAreReportedDroppedOnce) {
    OpenLoggedIn();
    Server.Enqueue(DeletedAccount);
    LogCounts(1, 3);
    Flush();
    EXPECT_THAT(Drops, SizeIs(3));
    EXPECT_THAT(Drops, Each(AllOf(Field(&TrackCallDroppedEventArgs::Cause, Cause::Canceled),
                                  Field(&TrackCallDroppedEventArgs::CancelReason, "AccountDeleted"))));
    Drops.clear();
    // Neither a delivery nor a second report in the next run: the stored copies went together with
    // the ones in memory.
    EXPECT_THAT(CountsOfTheNextRun(), IsEmpty());
    EXPECT_THAT(Drops, IsEmpty());
}

TEST_F(Delivery, AfterTheRefusalOfAnExpiredSessionTheBatchWaitsForItsRenewal) {
    struct Case {
        const char* Name;
        Testing::HttpReply Refusal;
        Base::TimeSpan TokenLifeLeft;
    };
    // Either sign of expiry is enough. In the first case the service names it although the token
    // has an hour left; in the second a plain 401 counts because the token ran out a minute ago.
    // With a valid token, a 401 is treated as an ordinary failure.
    const Case cases[] = {
        {"expired, as the service says",
         {.Status = 403, .Headers = {{"Error-Category", "pbr.auth.Expired"}}},
         Base::TimeSpan::FromHours(1)},
        {"unauthorized, with a token past its time", {.Status = 401}, -Base::TimeSpan::FromMinutes(1)},
    };
    for (const auto& [name, refusal, lifeLeft] : cases) {
        OpenLoggedIn();
        const Common::SessionPtr session = Stack->Client().Session();
        session->SetToken(Testing::ServiceStack::Token, Base::Clock::UtcNow() + lifeLeft);
        Server.Enqueue(refusal);
        Service().LogLevel({7});
        Flush();
        const std::size_t requests = Server.Requests().size();

        // Until then nothing is sent, and no retry is spent.
        for (int attempt = 0; attempt < 8; ++attempt) Flush();
        EXPECT_EQ(Server.Requests().size(), requests) << name;
        // An urgent record is dropped after six failed attempts, so if these eight flushes counted
        // as retries, a drop would show here.
        EXPECT_THAT(Drops, IsEmpty()) << name;

        // The renewal changes the same session object; the next flush must pick up the new token
        // without a new login.
        session->SetToken("renewed", Base::Clock::UtcNow() + Base::TimeSpan::FromHours(1));
        TakeRecords();
        Flush();
        EXPECT_THAT(TakeRecords(), SizeIs(1)) << name;
        EXPECT_EQ(Server.Requests().back().Header("Authorization"), "token renewed") << name;
        EXPECT_THAT(CountsOfTheNextRun(), IsEmpty()) << name;
        Flushes.clear();
        Drops.clear();
    }
}

TEST_F(Delivery, RecordsBeyondTheBatchStayStored) {
    OpenLoggedIn();
    LogCounts(1, 1500);
    Flush();
    // One flush sends one batch of at most 1000 counts; the other 500 wait and are read back from
    // disk by the next run.
    EXPECT_EQ(TakeCounts(), Numbers(1, 1000));
    EXPECT_EQ(CountsOfTheNextRun(), Numbers(1001, 1500));
}

TEST_F(Delivery, AFullQueueDropsItsOldestFromMemoryAndFromDisk) {
    OpenLoggedIn();
    NormalQueue().MaxQueuedJobs = 4;
    LogCounts(1, 6);
    // With room for four, logging 1 to 6 pushes out 1 and 2, the oldest.
    ExpectDrops(2, Cause::QueueSizeExceeded);

    Server.Always({.Status = 503});
    Flush();
    LogCounts(7, 8);
    Flush();
    Server.Always({.Body = AllTaken});
    // The failed sends leave 3 to 8 competing for four places, and 3 and 4 give way as the oldest.
    // The order of arrival is left open.
    EXPECT_THAT(CountsOfTheNextRun(), testing::UnorderedElementsAre(5, 6, 7, 8));
}

TEST_F(Delivery, OfflineTheDiskKeepsNoMoreThanTheQueue) {
    OpenLoggedIn();
    SetOnline(false);
    const int capacity = NormalQueue().MaxQueuedJobs;
    LogCounts(1, 20'000);
    // Files are written off the main thread, so they must be settled before their lines are
    // counted.
    SettleFiles();

    std::size_t lines = 0;
    for (const auto& file : std::filesystem::directory_iterator(Folder.Path() / "trackCallsNormal/trackCalls")) {
        std::ifstream stream(file.path());
        // A stored record takes one line, so counting line ends counts records.
        const auto inFile = static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(stream), {}, '\n'));
        EXPECT_LE(inFile, capacity) << file.path().filename();
        lines += inFile;
    }
    // The files together may exceed the queue by half, because dropped records need not leave the
    // disk at once. A capacity of 2000 would allow 3000 lines.
    EXPECT_LE(lines, capacity * 3 / 2);
    Drops.clear();

    SetOnline(true);
    // Exactly the newest records survive: with a capacity of 2000 these would be 18001 to 20000.
    EXPECT_EQ(CountsOfTheNextRun(), Numbers(20'001 - capacity, 20'000));
}

TEST_F(Delivery, WaitingOfflineIsNoFlood) {
    OpenLoggedIn();
    SetOnline(false);
    Limits().SetMaxCallsSentBeforeFlood(100);
    LogCounts(1, 60);
    // If an attempt made offline counted its 60 records as sent, the second one would reach 120
    // and break the limit of 100.
    for (int attempt = 0; attempt < 200; ++attempt) Service().SendImmediately();
    SetOnline(true);
    Flush();
    EXPECT_EQ(TakeCounts(), Numbers(1, 60));
    EXPECT_THAT(Drops, IsEmpty());
}

TEST_F(Delivery, EachFloodLimitDropsWhatExceedsIt) {
    OpenLoggedIn();
    // What the login itself sent must not count against the small limits set below.
    LetAMinutePass();
    Limits().SetMaxCallsQueuedBeforeFlood(6);
    Limits().SetMaxCallsSentBeforeFlood(3);
    Limits().SetMaxBatchesSentBeforeFlood(1);

    LogCounts(1, 5);
    Flush();
    // Five are queued, which is within six, but only three may be sent, so 4 and 5 are dropped at
    // the flush.
    ExpectDrops(2, Cause::CallsSentMaxFloodControl);
    LogCounts(6, 7);
    // The queued total would now be seven, one above the limit of six, so one of the two is
    // dropped on logging.
    ExpectDrops(1, Cause::CallsQueuedMaxFloodControl);
    Flush();
    // The one that was queued falls here, because this would be the second batch within the
    // minute.
    ExpectDrops(1, Cause::BatchesSentMaxFloodControl);

    LetAMinutePass();
    LogCounts(8, 8);
    Flush();
    EXPECT_THAT(TakeCounts(), ElementsAre(1, 2, 3, 8));
    // Records dropped by flood control are gone from disk too, unlike those that ran out of
    // retries.
    EXPECT_THAT(CountsOfTheNextRun(), IsEmpty());
}

TEST_F(Delivery, SettingTheClockBackDelaysNothing) {
    OpenLoggedIn();
    Stack->LogIn(3000);  // One of the players whose heartbeat is reported.
    LetAMinutePass();
    Limits().SetMaxBatchesSentBeforeFlood(1);
    LogCounts(1, 1);
    Flush();
    EXPECT_THAT(TakeCounts(), ElementsAre(1));

    // A window measured by the wall clock would still hold the batch sent above, and with a limit
    // of one batch 2 and 3 would be dropped.
    Clock().MoveWallClock(-Base::TimeSpan::FromHours(1));
    LetAMinutePass();
    Service().ResumeBatchers();
    LogCounts(2, 3);
    StepSeconds(1);
    AwaitRequests();
    EXPECT_THAT(TakeCounts(), ElementsAre(2, 3));
    EXPECT_THAT(Drops, IsEmpty());

    // Raised so that the batches of the next minute are not held up by the limit under test.
    Limits().SetMaxBatchesSentBeforeFlood(100);
    StepSeconds(61);
    AwaitRequests();
    std::vector<std::int64_t> beats;
    for (const SentRecord& record : TakeRecords()) {
        if (record.Text("counter") == "cpp") beats.push_back(std::stoll(record.Text("phylum")));
    }
    // The heartbeat keeps its beat, and what it writes carries the time as the wall clock tells it.
    ASSERT_THAT(beats, SizeIs(2));
    const std::int64_t now = Core::Util::TimeUtil::CurrentTimestamp();
    // A time that ignored the setback would lie about an hour ahead of now and fail the upper
    // bound; 70 seconds cover the steps taken since.
    EXPECT_THAT(beats, Each(testing::AllOf(testing::Le(now), testing::Gt(now - 70))));
}

TEST_F(Delivery, AFloodWindowKeepsItsSumWhenTheLimitChanges) {
    const auto minute = Base::TimeSpan::FromMinutes(1);
    FloodWindow window;
    // A limit of zero lets everything through, but the ten calls are still added to the sum.
    EXPECT_EQ(window.CheckFloodControl(10, 0, minute), 0);
    // The sum of 12 is eight above the limit, but the result never exceeds the two calls asked
    // about. Had the ten not been counted, it would be 0.
    EXPECT_EQ(window.CheckFloodControl(2, 4, minute), 2);
    // A period of zero switches the check off.
    EXPECT_EQ(window.CheckFloodControl(2, 4, Base::TimeSpan::Zero()), 0);
    LetAMinutePass();
    // The earlier calls have expired, so only the nine count, and five of them exceed four.
    EXPECT_EQ(window.CheckFloodControl(9, 4, minute), 5);
}

TEST_F(Delivery, AHandlerMayCancelCallsAndEvents) {
    OpenLoggedIn();
    NullableText eventReason;
    Ties.Follow(Service().OnTrackEventDropped, [&](const auto& drop) { eventReason = drop.CancelReason; });
    Ties.Follow(Service().OnBeforeSend, [](const CancelableTrackBatchEventArgs& batch) {
        // The arguments refer to the service's own records, so marking one here takes it out of
        // the batch about to go. Position 1 is the count 2.
        batch.TrackCalls.at(1).get().IsCanceled = true;
        batch.TrackCalls.at(1).get().CancelReason = "stale";
        batch.TrackEvents.at(0).get().IsCanceled = true;
        batch.TrackEvents.at(0).get().CancelReason = "private";
    });
    Service().LogEvent(std::make_shared<TrackEvent>("e", "1", "{}", false));
    LogCounts(1, 3);
    Flush();

    EXPECT_THAT(TakeCounts(), ElementsAre(1, 3));
    EXPECT_EQ(Drops.at(0).CancelReason, "stale");
    EXPECT_EQ(eventReason, "private");
    // Only the call is in Drops; the event was reported through its own signal.
    ExpectDrops(1, Cause::Canceled);
}

TEST_F(Delivery, MissingAndInvalidRecordsAreNeverSent) {
    OpenLoggedIn();
    EXPECT_FALSE(Service().LogEvent(nullptr).Result().IsSuccessful());
    // The length is given because the text holds a zero character, at which a plain literal would
    // end.
    const TrackCallPtr invalid = Raw().GetTrackCallFactory()->FromString("", {"a\0b", 3}, TrackCallTag::None);
    // The missing call is refused at once, whereas the invalid one is accepted and then left out,
    // so the flush below has nothing to send.
    EXPECT_THAT(Service().LogMulti({nullptr, invalid}).Result().CallResults, ElementsAre(false, true));
    EXPECT_FALSE(Flush());
}

TEST_F(Delivery, ADisposedServiceRefusesEverythingAndKeepsWhatWasInFlight) {
    OpenLoggedIn();
    // Taken before the disposal, because the package returns null for its service afterwards.
    BatchedTrackServiceBase& service = Service();
    bool isAnswered = false;
    Ties.Follow(service.OnAfterSent, [&] { isAnswered = true; });
    LogCounts(1, 1);
    service.SendImmediately();
    Package->Dispose();
    Pump([&] { return isAnswered; });

    // The answer to the request in flight did arrive, but a disposed service reports no flush for
    // it.
    EXPECT_THAT(Flushes, IsEmpty());
    EXPECT_EQ(Package->BatchedService(), nullptr);
    EXPECT_EQ(service.LogLevel({}).Result().ErrorInfo()->Message(), "BatchedTrackService is disposed");
    EXPECT_EQ(service.LogEvents({}).Result().ErrorInfo()->InnerError()->Message(), "ServiceDisposed");
    EXPECT_FALSE(service.AppLoadId() || service.GetTrackCallFactory());

    Open(Stack->Services);
    Package->Dispose();
    SettleFiles();
    ExpectDrops(1, Cause::ServiceDisposed);
    // The record was sent once already, but its answer came after the disposal, so it stays stored
    // and is sent again.
    EXPECT_THAT(CountsOfTheNextRun(), ElementsAre(1));
}

TEST_F(Delivery, ThePackageMayGoWhileWorkIsOutstanding) {
    Reopen();
    const TrackTask message = Service().LogMessageClick({});
    Package.reset();
    OpenLoggedIn();
    // A call still waiting for a login is not left hanging when its package is destroyed; it ends
    // with an error.
    EXPECT_EQ(message.Result().ErrorValue().ToString(), "ServiceDisposed");

    LogCounts(1, 1);
    Service().SendImmediately();
    Open(Stack->Services);
    Package.reset();
    // Lets the requests of the destroyed packages finish, so that their late callbacks run within
    // this test.
    AwaitRequests();
    EXPECT_THAT(CountsOfTheNextRun(), ElementsAre(1));
}

TEST_F(Delivery, WhatIsNoFileInAQueueFilesPlaceIsSetAsideUnread) {
    namespace fs = std::filesystem;
    const fs::path queue = Folder.Path() / "trackCallsNormal/trackCalls";
    Stack->LogIn();
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        // The package must let go of its files before the folder is emptied and filled with odd
        // ones.
        Package.reset();
        fs::remove_all(queue);
        fs::create_directories(queue);
        // The first is opened at once, the second at the first send.
        for (const char* name : {"TrackCalls0.txt", "TrackCalls1.txt"}) {
            odd.Make(queue / name, Common::BatchFiles::MaxFileBytes);
        }
        Reopen();
        LogCounts(1, 2);
        Flush();
        LogCounts(3, 3);
        EXPECT_THAT(TakeCounts(), ElementsAre(1, 2)) << odd.Name;
        // The third count was stored after both odd files had been met, which shows that the queue
        // can write under those names again.
        EXPECT_THAT(CountsOfTheNextRun(), ElementsAre(3)) << odd.Name;

        int setAside = 0;
        for (const auto& entry : fs::directory_iterator(queue)) {
            // A file is set aside by renaming it, so it is found by its new prefix and not lost.
            setAside += entry.path().filename().string().starts_with("TrackCalls-loading-") ? 1 : 0;
        }
        EXPECT_EQ(setAside, 2) << odd.Name;
    }
}

TEST_F(Delivery, AFullDiskCostsOnlyTheLastingCopy) {
    const std::filesystem::path queue = Folder.Path() / "trackCallsNormal/trackCalls";
    OpenLoggedIn();
    // The login's batches open the next file as they go and delete the sent one once answered, off the main thread.
    SettleFiles();
    // A link in place of a file is set aside unless this run has used the name already, as it has both by now.
    const bool isZeroCurrent = std::filesystem::exists(queue / "TrackCalls0.txt");
    // The link takes the name not in use now, which is the one the queue turns to at its next
    // send. Creating it would throw if a file of that name were still there.
    const std::filesystem::path full = queue / (isZeroCurrent ? "TrackCalls1.txt" : "TrackCalls0.txt");
    std::filesystem::create_symlink("/dev/full", full);
    // This send moves the queue on to the link, so the three counts below are written to a device
    // that fails every write for lack of space.
    LogCounts(0, 0);
    Flush();
    TakeCounts();
    LogCounts(1, 3);
    SettleFiles();
    EXPECT_TRUE(std::filesystem::is_symlink(full));
    FlushAll();
    // The counts are sent from memory, so the failed writes do not keep them from arriving.
    EXPECT_EQ(TakeCounts(), Numbers(1, 3));
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track

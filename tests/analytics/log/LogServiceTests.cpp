/*
 * Follows log entries and metrics from their text form to the requests a test server receives. The
 * first tests cover serialization, the next ones call LogService directly and check paths, bodies,
 * errors and the queue used before login. The last group runs the whole package with batching,
 * retries and storage on disk, where a test restarts the services to see what is carried into the
 * next run. Time and the heartbeat are moved by hand, so batches form when a test asks for them.
 */
#include <gmock/gmock.h>

#include "analytics/log/LogJobSerializer.h"
#include "analytics/log/LogPackage.h"
#include "analytics/log/performance/InfoMetrics.h"
#include "analytics/log/performance/LoadTimeMetrics.h"
#include "base/ThreadPool.h"
#include "core/device/DeviceInfo.h"
#include "core/jobs/ManualHeartBeat.h"
#include "core/json/Json.h"
#include "core/preferences/InMemoryPreferences.h"
#include "support/runtime/ServiceStack.h"

namespace Korvane::Kdk::Services::Log {
namespace {

namespace Json = Core::JsonUtil::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

LogEntry Entry(std::string message) {
    return {"info", {{"message", std::move(message)}}};
}

TEST(LogEntryTest, ReadsBackFromItsLine) {
    const LogJobSerializer serializer;
    // The message holds a comma and a newline. The newline is escaped, so an entry stays on one
    // line, and splitting at the first comma would not find the level.
    const LogEntry entry("error", {{"message", "a,b\nc"}});
    EXPECT_EQ(serializer.Serialize(entry), R"({"message":"a,b\nc"},error)");
    EXPECT_EQ(serializer.ReadLine(serializer.Serialize(entry)), entry);
    // A number is not kept on reading: n of 1 compares equal to null.
    EXPECT_EQ(serializer.ReadLine(R"({"n":1},warn)"), LogEntry("warn", {{"n", nullptr}}));
    // Refused in turn: an array, a bare number, a missing body and a missing level.
    for (const char* line : {"[1],info", "7,info", ",info", "{},"}) EXPECT_FALSE(serializer.ReadLine(line)) << line;
}

TEST(PerformanceMetricTest, WritesItsBasesFirstAndUnsetFieldsAsNull) {
    PerformanceMetricLevel level;
    level.LevelId = "7";
    // One field is set, yet 16 are written, because unset fields appear as null and are not left
    // out.
    EXPECT_EQ(level.ToJson().size(), 16u);
    EXPECT_THAT(Json::Serialize(level.ToJson()),
                testing::AllOf(testing::StartsWith(R"({"buildId":null,)"),
                               testing::EndsWith(R"("skillLevel":null,"levelId":"7","sequence":null})")));
}

struct LogServiceTest : testing::Test, Testing::ServiceFixture {
    // Members are initialized before this body runs, so Service already exists when the device
    // details are reset.
    LogServiceTest() { Core::Platform::DeviceInfo::Reset(); }

    LogService Service{Stack->Client(), Stack->Services.Settings(), nullptr};
};

TEST_F(LogServiceTest, EachCallHasItsPathAndBody) {
    Stack->LogIn();
    // One status is enough for both batches below, since each carries a single entry.
    Server.Always({.Body = R"({"data":[{"status_code":0}]})"});
    const auto metric = std::make_shared<PerformanceMetricLevelUp>();
    metric->LevelId = "3";

    EXPECT_TRUE(Await(Service.Log("a/b", {{"message", "x"}})).IsSuccessful());
    EXPECT_TRUE(Await(Service.Log({Entry("y")}, {{"build", "9"}})).IsSuccessful());
    EXPECT_TRUE(Await(Service.LogPerformance(metric)).IsSuccessful());
    EXPECT_TRUE(Await(Service.LogPerformance(MetricList{metric})).IsSuccessful());
    // A call without fields fails before it reaches the server, so five calls leave four requests.
    EXPECT_FALSE(Await(Service.Log("info", LogFields())).IsSuccessful());

    std::vector<std::string> requests;
    for (const auto& request : Server.Requests()) requests.push_back(request.Target + " " + request.Body);
    const std::string perf = Base::Format("/log/v1/app/5001/perf/sn/48/client/{0}",
                                          static_cast<int>(Core::Platform::DeviceInfo::ClientId()));
    // A single entry has its level in the path, with the slash escaped as %2F, while a batch puts
    // the level into the entry. Metrics follow the same pattern with their name.
    EXPECT_THAT(
        requests,
        ElementsAre(R"(/log/v1/app/5001/level/a%2Fb {"message":"x"})",
                    R"(/log/v1/app/5001/levels {"data":[{"message":"y","level":"info"}],"modifiers":{"build":"9"}})",
                    perf + R"(/metric/level_up {"levelId":"3","timestamp":null})",
                    perf + R"(/metrics {"data":[{"levelId":"3","timestamp":null,"metric":"level_up"}]})"));
}

TEST_F(LogServiceTest, ErrorsAreReadForEachEntry) {
    Stack->LogIn();
    Server.Enqueue({.Body = R"({"data":[{"status_code":0},{"status_code":5,"error_data":{"category":"c","code":7}},
                                        {"status_code":5,"error_data":"plain"}]})"});
    const auto results = Await(Service.Log({Entry("a"), Entry("b"), Entry("c")}, {})).EntryResults;
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].IsSuccessful());
    EXPECT_EQ(results[1].ErrorInfo()->Message(),
              "Error: [ Category = c, Code = 7, Details = <none>, Message = <none> ]");
    EXPECT_EQ(results[2].ErrorInfo()->Message(), "plain");

    Server.Enqueue({.Status = 400, .Body = R"({"error_data":{"message":"no"}})"});
    EXPECT_THAT(Await(Service.Log("info", {{"m", "x"}})).ErrorInfo()->Message(), HasSubstr("Message = no"));
    // A body that is not JSON still gives an error result, with a general message.
    Server.Enqueue({.Status = 400, .Body = "<html>"});
    EXPECT_EQ(Await(Service.Log("info", {{"m", "x"}})).ErrorInfo()->Message(), "Internal error.");
    // No reply is queued for this batch, and the failure comes out of Await as an exception, not
    // as a result.
    EXPECT_THROW(Await(Service.Log({Entry("a")}, {})), Base::Exception);
}

TEST_F(LogServiceTest, HoldsALimitedNumberUntilThereIsASession) {
    Server.Always({.Body = R"({"data":[]})"});
    // The queue holds 256 entries and takes a batch whole or not at all: 250 fit, 10 more would
    // make 260 and are refused, 6 more make exactly 256, and then even one is too many.
    EXPECT_TRUE(Service.Log(LogEntryList(250, Entry("a")), {{"lost", "yes"}}).Result().IsSuccessful());
    EXPECT_FALSE(Service.Log(LogEntryList(10, Entry("b")), {}).Result().IsSuccessful());
    EXPECT_TRUE(Service.Log(LogEntryList(6, Entry("c")), {}).Result().IsSuccessful());
    EXPECT_EQ(Service.Log("info", {{"m", "d"}}).Result().ErrorInfo()->Message(), "Too many log entries are queued");
    // Metrics are counted apart from entries, so this one is accepted although the entry queue is
    // full.
    Service.LogPerformance(std::make_shared<PerformanceMetricLevelUp>());

    bool metricsAnswered = false;
    // Subscribed before the login, which is what sets the queued sends going.
    const auto watching = Service.QueuedLogResultsReceived.Subscribe([&] { metricsAnswered = true; });
    Stack->LogIn();
    Pump([&] { return metricsAnswered && Server.Requests().size() == 2; });
    // The two requests may arrive in either order, so the path decides the expected size. The
    // modifiers given with the queued batch are not sent.
    for (const auto& request : Server.Requests()) {
        const Base::Dictionary body = *Json::Deserialize(request.Body).As<Base::Dictionary>();
        EXPECT_EQ(body.Find("data")->As<Base::List>()->size(), request.Target.ends_with("levels") ? 256u : 1u);
        EXPECT_FALSE(body.Contains("modifiers"));
    }
}

TEST_F(LogServiceTest, ModifiersOutlastTheServiceAndGoWithOneBatch) {
    Stack->LogIn();
    Server.Always({.Body = R"({"data":[]})"});
    Core::Util::ManualHeartBeat heartBeat;
    Core::Util::InMemoryPreferences preferences;
    // This service is a temporary that is gone at the end of the statement. With no entries to
    // send, its modifiers can reach the next service only through the shared preferences.
    BatchedLogService(Service, heartBeat, {.Prefs = &preferences}).Log(LogEntryList(), {{"build", "9"}});

    BatchedLogService batched(Service, heartBeat, {.Prefs = &preferences});
    // The saved modifiers go out with the first batch and are then used up, so the second batch
    // must lack them.
    for (const std::size_t sent : {1, 2}) {
        batched.Log("info", {{"message", "x"}});
        batched.Flush();
        Pump([&] { return Server.Requests().size() == sent; });
        EXPECT_EQ(Base::Contains(Server.LastRequest().Body, R"("modifiers":{"build":"9"})"), sent == 1);
    }
}

/// The whole package against a platform that notes the messages it takes, and refuses those called "bad".
struct LogPackageTest : testing::Test, Testing::ServiceFixture {
    LogPackageTest() {
        // The handler is set before the package opens, so that whatever the package sends finds it
        // in place.
        Server.Handle([this](const Testing::ReceivedRequest& request) { return Answer(request); });
        OpenPackage();
    }

    // Gives one status per entry, so one batch can be partly refused. A message is noted even when
    // refused, which is why "bad" shows up in Exchange. Replies queued with Enqueue are used
    // instead of this handler, and the messages they answer are not noted.
    Testing::HttpReply Answer(const Testing::ReceivedRequest& request) {
        const std::lock_guard lock(Mutex);
        const Base::Value body = Json::Deserialize(request.Body);
        Base::List statuses;
        for (const Base::Value& entry : *body.As<Base::Dictionary>()->Find("data")->As<Base::List>()) {
            const std::string message = entry.As<Base::Dictionary>()->Find("message")->ToString();
            Received.push_back(message);
            statuses.push_back(Base::Dictionary{{"status_code", message == "bad" ? 5 : 0}});
        }
        return {.Body = Json::Serialize(Base::Dictionary{{"data", statuses}})};
    }

    void OpenPackage() {
        Package.emplace(Stack->Services, HeartBeat, LogPackage::Storage{Stack->Dispatcher, Host().DataPath()}, Limits);
        // Collects the task of each batch as it begins, so Exchange knows which answers to wait
        // for.
        Ties.Follow(Service().BeginLogBatch, [this](const auto& call) { Sends.push_back(call.LogTask); });
        Base::ThreadPool::WaitUntilIdle();
        StepFrames(2);
    }

    void StartAgain() {
        // The package goes first because it uses the services about to be restarted. Old tasks are
        // forgotten, or Exchange might wait for answers from a run that has ended. Limits and the
        // data path stay as they were.
        Package.reset();
        Sends.clear();
        RestartServices();
        OpenPackage();
    }

    BatchedLogService& Service() { return *Package->Service(); }
    void Log(std::string message) { Service().Log("info", {{"message", std::move(message)}}); }

    /// Lets a batch form, waits for every answer, and gives what the platform has received since the last call.
    std::vector<std::string> Exchange() {
        Clock().AdvanceSeconds(5);
        HeartBeat.Pump();
        // With no batch begun, Sends is empty and the condition holds at once, so a test without a
        // session gets an empty list and does not hang.
        Pump([&] { return std::ranges::all_of(Sends, &LogBatchTask::IsCompleted); });
        const std::lock_guard lock(Mutex);
        return std::exchange(Received, {});
    }

    // An empty result from a second call shows that delivered entries were also removed from
    // storage.
    std::vector<std::string> DeliveredByNextRun() {
        StartAgain();
        Stack->LogIn();
        return Exchange();
    }

    std::mutex Mutex;
    std::vector<std::string> Received;
    // Shared with the package, so a test can change limits while the package runs.
    BatcherSettingsPtr Limits = std::make_shared<Core::Util::BatcherSettings>();
    Core::Util::ManualHeartBeat HeartBeat;
    std::vector<LogBatchTask> Sends;
    std::optional<LogPackage> Package;
    // Declared last and so destroyed first, before Package and the Sends its callback writes to.
    Base::Owner Ties;
};

TEST_F(LogPackageTest, HeldEntriesOutlastRestartsAndAFailedSend) {
    Log("held");
    EXPECT_THAT(Exchange(), IsEmpty());
    StartAgain();  // This run ends before it has made a batch.
    StartAgain();
    EXPECT_THAT(Exchange(), IsEmpty());

    Server.Enqueue({.Status = 400});
    Stack->LogIn();
    EXPECT_THAT(Exchange(), IsEmpty());
    // One request in total shows that nothing was sent before the login and that the failed batch
    // was not sent twice in one exchange.
    EXPECT_EQ(Server.Requests().size(), 1u);

    EXPECT_THAT(DeliveredByNextRun(), ElementsAre("held"));
    EXPECT_THAT(DeliveredByNextRun(), IsEmpty());
}

TEST_F(LogPackageTest, AFailedOrFaultedBatchIsRetried) {
    Stack->LogIn();
    Server.Enqueue({.Status = 400});
    // This reply succeeds but has no "data", so reading it faults. Both kinds of failure use up
    // one exchange each, and the third attempt reaches the handler.
    Server.Enqueue({.Body = R"({"no data":true})"});
    Log("stubborn");
    EXPECT_THAT(Exchange(), IsEmpty());
    EXPECT_THAT(Exchange(), IsEmpty());
    EXPECT_THAT(Exchange(), ElementsAre("stubborn"));
    EXPECT_THAT(DeliveredByNextRun(), IsEmpty());
}

TEST_F(LogPackageTest, WhatARunCouldNotDeliverWaitsForTheNext) {
    Stack->LogIn();
    // With no retries allowed, one failed send drops the entry for this run, though its stored
    // copy remains.
    Limits->MaxRetries = 0;
    std::vector<LogEntryDroppedCause> drops;
    Ties.Follow(Service().OnCallDropped, [&](const LogEntryDroppedEventArgs& drop) { drops.push_back(drop.Cause); });
    Server.Enqueue({.Status = 400});
    Log("dropped");
    Exchange();
    EXPECT_THAT(drops, ElementsAre(LogEntryDroppedCause::MaxRetriesReached));

    Log("good");
    Log("bad");
    EXPECT_THAT(Exchange(), ElementsAre("good", "bad"));

    // One entry per batch and one batch at a time leave "behind" waiting when "first" is answered.
    Limits->MaxBatchSize = Limits->MaxConcurrentBatches = 1;
    Log("first");
    Log("behind");
    EXPECT_THAT(Exchange(), ElementsAre("first"));

    *Limits = {};
    // The default limits are back, so the leftovers arrive in one exchange. "good" and "first"
    // were accepted earlier and must not return.
    EXPECT_THAT(DeliveredByNextRun(), ElementsAre("dropped", "bad", "behind"));
}

TEST_F(LogPackageTest, PausesAndRefusesOnceDisposed) {
    Stack->LogIn();
    // Taken before Dispose, because afterwards Package->Service() is null and the fixture's
    // Service() would dereference it.
    BatchedLogService& service = Service();
    service.PauseBatchers();
    Log("waiting");
    EXPECT_THAT(Exchange(), IsEmpty());
    service.ResumeBatchers();
    EXPECT_THAT(Exchange(), ElementsAre("waiting"));

    Package->Dispose();
    EXPECT_EQ(Package->Service(), nullptr);
    EXPECT_FALSE(service.Log({Entry("late")}, {}).Result().IsSuccessful());
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Log

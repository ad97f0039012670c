/*
 * Drives the package by hand: it sets the connection state, steps frames, forces flushes and reads
 * what the loopback server received. `Open` pauses the batchers, so data leaves when a test calls
 * `Flush` or `SendImmediately`. Request events keep a count of open requests that `AwaitRequests`
 * brings down to zero, and `TakeRecords` remembers how many requests it has read, so nothing is
 * returned twice.
 */
#include "tracking/TrackingFixture.h"

#include <numeric>

#include "base/ThreadPool.h"
#include "core/collections/CollectionsUtil.h"
#include "core/device/DeviceInfo.h"
#include "core/json/Json.h"

namespace Korvane::Kdk::Services::Track {

using namespace Core::Util::CollectionsUtil;

std::string SentRecord::Text(std::string_view key) const {
    return GetString(Members, key);
}

TrackingFixture::TrackingFixture() {
    Core::Platform::DeviceInfo::Reset();
    Settings.StoragePath = Folder.Path();
    Server.Always({.Body = AllTaken});
    // A request adds one at its start and takes one off at its success or error, so the count is
    // zero when none is under way.
    Ties.Follow(Stack->WebClient.OnRequestStarted, [this] { ++_requestsOpen; });
    Ties.Follow(Stack->WebClient.OnSuccess, [this] { --_requestsOpen; });
    Ties.Follow(Stack->WebClient.OnError, [this] { --_requestsOpen; });
    SetOnline(true);
}

// `emplace` destroys the earlier package before it builds the new one. The settings must be
// complete, because `Service` dereferences a pointer that is null otherwise.
void TrackingFixture::Open(Common::ServicesCommonPackageBase& services) {
    Package.emplace(services, *Stack->Dispatcher.GenerateHeartBeat(), Stack->Net, Stack->Dispatcher, Prefs,
                    Settings.Build());
    Service().PauseBatchers();
    Ties.Follow(Service().OnBatchFlush, [this](const auto& flush) { Flushes.push_back(flush.Success); });
    Ties.Follow(Service().OnCallDropped, [this](const auto& drop) { Drops.push_back(drop); });
}

void TrackingFixture::OpenLoggedIn() {
    Stack->LogIn();
    Reopen();
    Service().InitializeAppLoadId();
    // Sends and discards the reports of the cold load, so that the test sees its own records and
    // flush results.
    FlushAll();
    TakeRecords();
    Flushes.clear();
}

void TrackingFixture::Reopen() {
    Open(Stack->Services);
    SettleFiles();
}

void TrackingFixture::SetOnline(bool online) {
    // A periodic check left running could overwrite the state set here.
    Stack->Net.NetStatus().StopPeriodicCheck();
    Stack->Net.NetStatus().SetIsOnline(online);
}

void TrackingFixture::LogCounts(int first, int last) {
    for (const int value : Numbers(first, last)) Service().LogCount({.Counter = "test", .Value = value});
}

void TrackingFixture::SettleFiles() {
    // Each old file comes back in a frame of its own, after a trip through its queue's file thread, so this goes on
    // until neither that thread nor the main one has anything left for the other.
    Base::ThreadPool::WaitUntilIdle();
    StepFrame(0);
    Pump([&] {
        Base::ThreadPool::WaitUntilIdle();
        return !Stack->Dispatcher.HasQueuedActions();
    });
}

void TrackingFixture::AwaitRequests() {
    // Lets requests that are due begin first, or the count could still be zero and the wait would
    // end too early.
    StepFrame(0);
    Pump([&] { return _requestsOpen == 0; });
    StepFrame(0);
}

bool TrackingFixture::Flush() {
    int batches = 0;
    // Counts batches as they are about to be sent, so a batch that fails also makes the result
    // true.
    const auto counting = Service().OnBeforeSend.Subscribe([&] { ++batches; });
    Service().SendImmediately();
    AwaitRequests();
    return batches > 0;
}

void TrackingFixture::FlushAll() {
    // `ASSERT_LT` leaves this function but not the calling test, which goes on with the failure
    // noted.
    for (int round = 0; Flush(); ++round) ASSERT_LT(round, 50) << "The queues never empty.";
}

std::vector<SentRecord> TrackingFixture::TakeRecords() {
    std::vector<SentRecord> records;
    const std::vector<Testing::ReceivedRequest> requests = Server.Requests();
    for (; _requestsTaken < requests.size(); ++_requestsTaken) {
        const Base::Value body = Core::JsonUtil::Json::Deserialize(requests[_requestsTaken].Body);
        for (const auto& batch : GetListOrDefault<Base::Dictionary>(*body.As<Base::Dictionary>(), "batches")) {
            for (const auto& members : GetListOrThrow<Base::Dictionary>(batch, "records")) {
                records.push_back({GetString(batch, "batchUuid") + "/" + GetString(members, "index"), members});
            }
        }
    }
    return records;
}

// Records with other counters are passed over and used up, so a later `TakeRecords` will not
// return them.
std::vector<int> TrackingFixture::TakeCounts() {
    std::vector<int> values;
    for (const SentRecord& record : TakeRecords()) {
        if (record.Text("counter") == "test") values.push_back(GetInt(record.Members, "value"));
    }
    return values;
}

std::vector<int> TrackingFixture::Numbers(int first, int last) {
    // Both ends are included: 1 to 4 gives four numbers. `last` may be no lower than `first - 1`,
    // which gives none.
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace Korvane::Kdk::Services::Track

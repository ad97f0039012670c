/*
 * Runs the Varo service against a scripted HTTP server and checks both directions: the request it
 * posts and what it makes of each reply. A test sets a reply first, then calls the service, awaits
 * the task and reads the outcome. Failures are looked for at two levels, since one entry can fail
 * while the others stand, and a reply can also fail the request as a whole.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/device/DeviceInfo.h"
#include "runtime/services/varo/VaroPackage.h"
#include "support/runtime/ServiceStack.h"

namespace {

using namespace Korvane::Kdk::Services::Varo;
using Korvane::Core::Platform::DeviceInfo;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

struct VaroServiceTest : testing::Test, Testing::ServiceFixture {
    // Members are initialised before this body runs, so Package is built before this login and has
    // to pick up the user afterwards.
    VaroServiceTest() { Stack->LogIn(); }

    AssignmentsResult Assign(Testing::HttpReply reply) {
        Server.Enqueue(std::move(reply));
        return Await(Service.Assignments({"e"}));
    }

    VaroPackage Package{Stack->Services};
    // Refers to the object that Package hands out, so it must stay declared after Package.
    IVaroService& Service = *Package.Service();
};

// The reply holds two entries for "ccpa" with a bare 5 between them. The 5 is passed over and the
// later entry wins, so the variant is "out". An empty payload counts as none, the number 3 becomes
// the text "3", and the null variable is dropped.
TEST_F(VaroServiceTest, AnAssignmentIsAskedForAndArrivesOnTheMainThread) {
    Server.Always({.Body = R"({"data":[{"experiment":"ccpa","variant":"old"},5,
        {"experiment":"ccpa","variant":"out","eventPayload":"","variables":{"n":3,"none":null}}]})"});
    const auto request = Service.Assignments({"ccpa", ""}, {}, {}, VaroEnvironment::Development);
    // A default thread id belongs to no thread, so the comparison below also fails if the callback
    // never ran.
    std::thread::id arrivedOn;
    request.OnComplete([&](const auto&) { arrivedOn = std::this_thread::get_id(); });
    const VaroAssignmentResult entry = Await(request).Assignments().at("ccpa");
    EXPECT_EQ(arrivedOn, std::this_thread::get_id());
    EXPECT_EQ(entry.Variant(), "out");
    EXPECT_FALSE(entry.Payload());
    EXPECT_THAT(entry.Variables(), ElementsAre(Pair("n", "3")));

    const auto seen = Server.LastRequest();
    EXPECT_EQ(seen.Method + seen.Target, "POST/optimize/v3/assignments");
    EXPECT_EQ(seen.Header("app-id") + seen.Header("Authorization") + seen.Header("network-id"),
              "5001token secret-token48");
    // Two names were asked for, but the empty one is left out of "assignments".
    EXPECT_EQ(seen.Body, R"({"appId":"5001","clientId":)" + std::to_string(static_cast<int>(DeviceInfo::ClientId())) +
                             R"(,"debug":false,"kid":"42","assignments":[{"experiment":"ccpa"}],)"
                             R"("environment":"development","includeGamewideExperiments":false,"attributes":null})");
}

// An empty variant fails its entry without a server error. A code that is not recognised gives a
// fixed message in place of the server's "m".
TEST_F(VaroServiceTest, AnEntryFailsByItself) {
    const auto entries = Assign({.Body = R"({"data":[{"experiment":"empty","variant":""},
        {"experiment":"gone","error":{"code":"EXPERIMENT_DOES_NOT_EXIST","message":"m"}},
        {"experiment":"odd","error":{"code":"NEW_CODE","message":"m"}}]})"})
                             .Assignments();
    EXPECT_FALSE(entries.at("empty").IsSuccessful());
    EXPECT_EQ(entries.at("gone").ErrorValue(), AssignmentError::ExperimentDoesNotExist);
    EXPECT_EQ(entries.at("odd").ErrorInfo()->Message(), "Exception parsing error code.");
}

TEST_F(VaroServiceTest, TheWholeRequestFails) {
    using enum VaroServiceError;
    const auto withCode = [](const char* code) {
        return Testing::HttpReply{.Status = 400, .Headers = {{"ERROR-CATEGORY", code}}};
    };
    // The first code begins with the second, and the second with the third, so a match on a shared
    // prefix alone would mix them up. In the last case the entry has no variant at all, which
    // fails the whole request.
    const std::pair<Testing::HttpReply, VaroServiceError> cases[] = {
        {withCode("INVALID_PAYLOAD_ASSIGN_MULTI"), InvalidPayloadAssignMulti},
        {withCode("INVALID_PAYLOAD_ASSIGN"), InvalidPayloadAssign},
        {withCode("INVALID_PAYLOAD"), InvalidPayload},
        {withCode("other"), Unknown},
        {{.Status = 500}, ImplementationError},
        {{.Body = R"({"data":[],"error":{"code":"KID_NOT_FOUND","message":"m"}})"}, KidNotFound},
        {{.Body = R"({"data":[{"experiment":"e"}]})"}, Unknown},
    };
    for (const auto& [reply, error] : cases) EXPECT_EQ(Assign(reply).ErrorValue(), error);
    const Korvane::Kdk::Services::Common::Kid anotherUser(9);
    // The logged-in user is 42, so asking for 9 is refused. Result is read without awaiting
    // because the refusal is there when the call returns.
    EXPECT_EQ(Service.Assignments({"e"}, {}, anotherUser).Result().ErrorValue(), InternalError);
}

TEST_F(VaroServiceTest, LogsEvents) {
    // Only "a" is logged, yet the reply also speaks of "b": the outcomes are built from the reply,
    // not from the events that were sent.
    Server.Always({.Body = R"({"data":[{"experiment":"a","success":true},
        {"experiment":"b","success":false,"error":"NO_EVENT_TYPE"}]})"});
    const auto logged =
        Await(Service.LogEvents({{"a", VaroEventType::Result, "p", TextMap{{"k", "v"}}}})).LoggedEvents();
    EXPECT_EQ(Server.LastRequest().Target, "/optimize/v3/events");
    EXPECT_THAT(Server.LastRequest().Body,
                EndsWith(R"("kid":"42","environment":"production","events":[)"
                         R"({"experiment":"a","type":"result","eventPayload":"p","attributes":{"k":"v"}}]})"));
    EXPECT_TRUE(logged.at("a").IsSuccessful());
    EXPECT_EQ(logged.at("b").ErrorValue(), LogEventError::NoEventType);
}

}  // namespace

/*
 * Calls the unbatched service directly and checks both directions of the exchange: how records are
 * grouped and stamped in a request, and how the server's answer is turned into one result per
 * record. One mixed answer is read as events and as calls, because the two judge a batch's status
 * differently. The remaining tests cover answers that cannot be read, calls without a session, and
 * the properties written by an older strategy.
 */
#include "tracking/TrackingFixture.h"
#include "tracking/wire/StandardPropsStrategy.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Exchange : TrackingFixture {
    Exchange() { OpenLoggedIn(); }

    // The defaults, an empty uuid and the index -1, make an event without a stamp.
    static TrackEventPtr Event(std::string uuid = {}, int index = -1) {
        const auto event = std::make_shared<TrackEvent>("e", "2", R"({"a":1})", false);
        event->BatchUuidAndIndex(std::move(uuid), index);
        return event;
    }
};

// Holds the odd shapes a reader must bear: a number sent as text, an entry that is no object, a
// record without an error code, and a batch whose own code and whose record disagree. Stamp D is
// missing from it on purpose.
constexpr const char* MixedAnswer = R"({"batches":"3","batchResults":[7,
    {"batchUuid":"A","httpCode":500,"errorCode":7,"errorMsg":"down"},
    {"batchUuid":"B","httpCode":200,"records":[{"index":1,"httpCode":207,"errorCode":8},{"index":2,"httpCode":400}]},
    {"batchUuid":"C","httpCode":201,"errorCode":9,"records":[{"index":0,"httpCode":400}]}]})";
const std::pair<const char*, int> MixedStamps[] = {{"A", 0}, {"B", 0}, {"B", 1}, {"B", 2}, {"C", 0}, {"D", 0}};

TEST_F(Exchange, EventsAreGroupedByStampAndGivenOneIfTheyLackIt) {
    // The event with a uuid but no index counts as unstamped, so it shares one new uuid with the
    // bare event.
    const TrackEventList events{Event("A", 4), Event(), Event("B", 0), Event("half", -1), Event("A", 5)};
    Await(Raw().LogEvents(events));

    // The new stamp is written into the caller's own event, unlike in the batched service.
    const std::string own = events[1]->BatchUuid;
    std::vector<std::string> stamps;
    for (const SentRecord& record : TakeRecords()) {
        stamps.push_back(record.Stamp);
        EXPECT_EQ(record.Text("ktrackEvent"), "e.2");
    }
    EXPECT_EQ(own.size(), 36U);
    // Groups follow the first appearance of their uuid, so A/5 moves up beside A/4 although it was
    // passed last.
    EXPECT_THAT(stamps, ElementsAre("A/4", "A/5", own + "/0", own + "/1", "B/0"));
}

TEST_F(Exchange, EachEventGetsItsOwnResult) {
    TrackEventList events;
    for (const auto& [uuid, index] : MixedStamps) events.push_back(Event(uuid, index));
    Server.Always({.Body = MixedAnswer});

    const LogEventsOutcome outcome = Await(Raw().LogEvents(events));
    std::vector<std::optional<TrackEventError>> errors;
    for (const auto& result : outcome.SuccessValue().EventResults) {
        errors.push_back(result.IsSuccessful() ? std::nullopt : std::optional(result.ErrorValue()));
    }
    // A/0 takes the error of its whole batch. B/0 is not listed and so succeeded, B/1 has its own
    // error 8, and B/2 gets 0 for want of a code. C/0 succeeds because its batch has 201, whatever
    // its record says, and D/0 because the answer does not mention it.
    EXPECT_THAT(errors, ElementsAre(TrackEventError{7, "down", false}, std::nullopt, TrackEventError{8, "", true},
                                    TrackEventError{0, "", false}, std::nullopt, std::nullopt));
    EXPECT_EQ(Await(Raw().LogEvent(events[0])).ErrorValue().ErrorCode, 7);
}

TEST_F(Exchange, ABatchOfCallsIsTakenOnlyUnderTheCode200) {
    TrackCallList calls;
    for (const auto& [uuid, index] : MixedStamps) {
        calls.push_back(Raw().GetTrackCallFactory()->FromString("", "count", uuid, index, TrackCallTag::None));
    }
    Server.Always({.Body = MixedAnswer});

    const LogBatchOutcome outcome = Await(Raw().LogBatch(calls));
    std::vector<int> codes;
    for (const auto& result : outcome.SuccessValue().CallResults) {
        // 200 stands for success here; any other number is the error value of the call.
        codes.push_back(result.IsSuccessful() ? 200 : static_cast<int>(result.ErrorValue()));
    }
    // The same answer as for events, but C/0 now fails with the batch's error 9, since 201 is no
    // success for calls.
    EXPECT_THAT(codes, ElementsAre(7, 200, 8, 0, 9, 200));
}

TEST_F(Exchange, AnAnswerThatCannotBeReadIsAFailureWorthRetrying) {
    const std::pair<const char*, const char*> answers[] = {
        {"[]", "Unable to parse logEvents response json. Null content"},
        {"{}", "The given dictionary does not have an entry for batches"},
        {R"({"batches":2,"batchResults":[{"batchUuid":"A"},{"batchUuid":"A"}]})",
         "Unable to parse logEvents response json. Parsing 'batchResults[]' key failed. "},
        {R"({"batches":1,"batchResults":[{"batchUuid":"A","httpCode":200,"records":[{}]}]})",
         "Unable to parse logEvents batch response json. Parsing 'records[]' key failed. "},
    };
    // The server answers each of these normally, so the failure comes from the body alone. The
    // outer message stays the same, and the inner exception tells what could not be parsed.
    for (const auto& [body, complaint] : answers) {
        Server.Enqueue({.Body = body});
        const LogEventsOutcome outcome = Await(Raw().LogEvents({Event()}));
        ASSERT_FALSE(outcome.IsSuccessful()) << body;
        EXPECT_TRUE(outcome.ErrorValue().IsRetryable);
        EXPECT_EQ(outcome.ErrorInfo()->Message(), "Failed to extract response");
        EXPECT_THAT(Base::MessageOf(outcome.ErrorInfo()->InnerError()->Exception()), testing::HasSubstr(complaint));
    }

    Server.Enqueue({.Body = "True"});
    EXPECT_EQ(Await(Raw().LogLevel({})).ErrorInfo()->Message(), "Server returned unrecognized data for track call.");
}

TEST_F(Exchange, WithoutASessionNothingIsSent) {
    Stack->Client().SetSession(nullptr);
    // Logging in may have caused requests already, so the count is compared with this number and
    // not with zero.
    const std::size_t requests = Server.Requests().size();
    const auto message = [&](const auto& task) { return Await(task).ErrorInfo().value().Message(); };

    EXPECT_EQ(message(Raw().LogEvents({Event()})), "Failed to write standard properties to service request");
    EXPECT_EQ(message(Raw().LogMulti({})), "serviceClient.Session.Kid cannot be parsed");
    EXPECT_EQ(message(Raw().LogLevel({})), "serviceClient.Session.Kid cannot be parsed");
    EXPECT_EQ(message(Raw().LogSocialNetworkTransition({})), "Precondition failed");
    EXPECT_EQ(message(Raw().LogMessage({})), "Precondition failed");
    EXPECT_EQ(message(Raw().BuildSendKey({})), "Precondition failed");
    EXPECT_EQ(message(Raw().GetAnalyticsFlow("5")), "Precondition failed");
    // A missing event gets the general error, not one about the session.
    EXPECT_EQ(Await(Raw().LogEvent(nullptr)).ErrorValue(), TrackEventError::UnknownTrackEventError);
    EXPECT_EQ(Server.Requests().size(), requests);
}

TEST_F(Exchange, TheOlderStrategyNamesTheSessionsOwnNetwork) {
    Stack->Client().SetSession(
        std::make_shared<Common::ServiceSession>("", Common::Kid(9), Common::Snid::Facebook, Common::Snuid("u7")));
    JsonFragment request;
    EXPECT_TRUE(Draft4StandardPropsStrategy(Stack->Client()).Write(request, true, true));
    // Only the beginning is compared, because the client id that follows is not fixed by the test.
    // The members are written without an enclosing brace.
    EXPECT_THAT(request.ToString(), StartsWith(R"("overrideSnid":"1","kid":"9","clientId":")"));
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track

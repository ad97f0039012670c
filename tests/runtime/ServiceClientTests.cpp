/*
 * Drives the service client against a local test server and checks both directions: the headers,
 * compression and batch body that go out, and the results, events and typed errors made from what
 * comes back. A test usually queues a reply, sends a request, awaits the result and then inspects
 * either that result or the server's record of the last request. Replies must be queued before the
 * request that is meant to receive them. The later tests feed the same client results through the
 * mapping helpers, which turn headers, status fields and payloads into the caller's own types.
 */
#include <gmock/gmock.h>

#include "runtime/services/KorvaneServiceResponse.h"
#include "runtime/services/ServiceClientBaseUtils.h"
#include "runtime/services/ServiceClientDecorator.h"
#include "runtime/services/ServiceTaskUtils.h"
#include "support/runtime/ServiceStack.h"

namespace {

using namespace Korvane::Kdk::Services::Common;
using testing::HasSubstr;
using testing::Not;

// The values are negative because the mappers negate the code found in a reply: a code of 5 in the
// body becomes -5, which is Busy.
NAMED_ENUM(SampleError, Unknown = -1, Internal = -2, Busy = -5);

struct ServiceClientTest : testing::Test, Testing::ServiceFixture {
    ServiceClientBase& Client() { return Stack->Client(); }
    StringResult Post(const RequestBody& body = {}) {
        return Await(Client().RequestString("p", WebMethod::Post, body));
    }

    // Returns the task unfinished, so a caller can either await it or pass it on to a mapper.
    Base::Task<JsonResult> Answered(Testing::HttpReply reply) {
        Server.Enqueue(std::move(reply));
        return Client().RequestJson("p", WebMethod::Get);
    }

    // Ends each value with a semicolon, so an absent header still shows as an empty place: six
    // absent headers give ";;;;;;".
    std::string SentHeaders(std::initializer_list<const char*> names) const {
        std::string values;
        for (const char* name : names) values += Server.LastRequest().Header(name) + ";";
        return values;
    }
};

TEST_F(ServiceClientTest, HeadersFollowTheAuthentication) {
    const auto names = {"app-id", "Authorization", "network-id", "auth-type", "Kt-App-Load-Id", "X-Once"};
    Stack->LogIn()->SetToken("expired", Base::DateTime());
    Client().SetKtAppLoadId(-9);
    Client().SetAdditionnalHeaders({{"X-Once", "1"}});
    // A simple request carries none of the client's headers and does not use up the additional
    // ones, which are still there for the Post that follows.
    Await(Client().SimpleRequestString("//simple", WebMethod::Get, {}, {}));
    EXPECT_EQ(SentHeaders(names), ";;;;;;");
    EXPECT_EQ(Server.LastRequest().Target, "//simple");
    Post();
    EXPECT_EQ(SentHeaders(names), "5001;token expired;48;;-9;1;");

    Client().SetInternalAuth();
    ServicesSettings other = Client().Settings();
    other.KorvaneAppId = "other";
    Await(ServiceClientDecorator(Client(), other).RequestJson("p", WebMethod::Get));
    // X-Once is empty now because additional headers go out with one request only. Internal
    // authentication replaces the token and the network id with auth-type, and the app id comes
    // from the decorator's settings, not from the client's.
    EXPECT_EQ(SentHeaders(names), "other;;;app;-9;;");
}

TEST_F(ServiceClientTest, CompressesFrom512BytesWhenThatHelps) {
    // A linear congruential generator with a fixed seed gives the same bytes on each run. They
    // hardly compress, so this body reaches the 512-byte threshold and is still sent plain,
    // because gzip would not make it smaller.
    std::string noise;
    for (unsigned state = 1; noise.size() < 512;)
        noise += static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    const std::pair<std::string, const char*> cases[] = {
        {std::string(511, 'a'), ""}, {std::string(512, 'a'), "gzip"}, {noise, ""}};
    for (const auto& [body, encoding] : cases) {
        Post(body);
        // The server records the body unpacked, so the comparison holds for the gzip case too.
        EXPECT_EQ(Server.LastRequest().Body, body);
        EXPECT_EQ(Server.LastRequest().Header("Content-Encoding"), encoding);
        EXPECT_EQ(Server.LastRequest().Header("Content-Type"), "application/json");
    }
}

TEST_F(ServiceClientTest, ASilentServerTimesOutOnceAndItsLateReplyIsIgnored) {
    int expired = 0;
    int webErrors = 0;
    const auto onExpired = Client().SessionExpired().Subscribe([&] { ++expired; });
    const auto onWebError = Stack->WebClient.OnError.Subscribe([&] { ++webErrors; });
    // Delivered in time, this reply would raise SessionExpired. It is held back until the caller
    // already has its timeout, so it must not raise anything.
    Server.Always({.Status = 403, .Headers = {{"ERROR-CATEGORY", "pbr.auth.Expired"}}, .Held = true});
    const auto request = Client().RequestString("p", WebMethod::Get);
    Clock().AdvanceSeconds(10);
    EXPECT_EQ(Await(request).ErrorValue().ErrorType, TransportError::Timeout);
    EXPECT_TRUE(request.Result().IsRetryable());
    Server.ReleaseHeld();
    // Waiting for the web client's error gives the late reply time to arrive; without it the zero
    // below would prove nothing.
    Pump([&] { return webErrors == 1; });
    EXPECT_EQ(expired, 0);
}

TEST_F(ServiceClientTest, FailuresCarryTheirKindAndTheRetryHint) {
    // Logging in puts a token into the requests, which gives the check that no error text contains
    // it something to find.
    Stack->LogIn();
    using enum TransportError;
    // Only the 503 invites a retry. "[1]" is valid JSON but no object, and the last body breaks
    // off inside a malformed number, so both fail as unreadable although their status is fine.
    const std::tuple<Testing::HttpReply, TransportError, bool> cases[] = {
        {{.Status = 503}, InternalError, true},
        {{.Status = 400}, InternalError, false},
        {{.Body = "[1]"}, CouldNotDeserializeResponse, false},
        {{.Body = R"({"a":1-2-})"}, CouldNotDeserializeResponse, false},
    };
    for (const auto& [reply, kind, retryable] : cases) {
        const JsonResult result = Await(Answered(reply));
        EXPECT_EQ(result.ErrorValue().ErrorType, kind);
        EXPECT_EQ(result.IsRetryable(), retryable);
        EXPECT_THAT(result.ToString(), Not(HasSubstr(Testing::ServiceStack::Token)));
    }
    Stack->Services.Dispose();
    EXPECT_EQ(Post().ErrorValue().ErrorType, PreconditionFailed);
    // After disposal the failure is a ready result, so it is read here without pumping any frames.
    EXPECT_EQ(Client().RequestJsonWithString("p", WebMethod::Get, "{}").Result().ErrorInfo()->Message(),
              "Service Client is disposed");
}

TEST_F(ServiceClientTest, SessionErrorsRaiseTheirEvents) {
    std::string raised;
    const auto onExpired = Client().SessionExpired().Subscribe([&] { raised = "expired"; });
    const auto onDeleted = Client().AccountDeleted().Subscribe([&] { raised = "deleted"; });
    // An event needs status 403 and a known category, compared without regard to case; the same
    // category with 401 raises nothing. Account deletion is recognised by the message, since its
    // category alone is too general, as the last row shows.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {403, "PBR.AUTH.EXPIRED", "x", "expired"},
        {403, "pbr.auth.NetworkTokenInvalid", "x", "expired"},
        {401, "pbr.auth.Expired", "x", ""},
        {403, "pbr.auth.Exception", "kis.account.accountNotFound", "deleted"},
        {403, "pbr.auth.Exception", "x", ""},
    };
    for (const auto& [status, category, message, expected] : cases) {
        Await(Answered({.Status = status, .Headers = {{"Error-Category", category}, {"Error-Message", message}}}));
        // The exchange also clears the value, so an event from one row cannot pass for the next
        // row's.
        EXPECT_EQ(std::exchange(raised, ""), expected) << category;
    }
}

TEST_F(ServiceClientTest, IsReadyOnceItsSessionHasAToken) {
    const auto session = std::make_shared<ServiceSession>("", Kid(" 7 "), Snid::Tarnwick, Snuid("1"));
    EXPECT_EQ(session->Snuid().ToString(), "not set");
    Client().SetSession(session);
    const auto ready = Client().WaitForReady();
    EXPECT_FALSE(ready.IsCompleted());
    // The token's time is the current moment, which still counts as valid. The waiting task
    // completes inside SetToken, and the single frame below moves the clock far enough to end the
    // session's readiness.
    session->SetToken("t", Base::Clock::UtcNow());
    EXPECT_TRUE(ready.IsSucceeded());
    EXPECT_TRUE(session->Ready());
    StepFrame();
    EXPECT_FALSE(session->Ready());

    Client().SetSession(std::make_shared<ServiceSession>("password", Kid("x"), Snid::Tarnwick, Snuid("70")));
    // This session was built with a password but does not give it back.
    EXPECT_EQ(Client().Session()->Password(), "");
    EXPECT_FALSE(Client().WaitForReady().IsCompleted());
}

TEST_F(ServiceClientTest, CurlCallLeavesNothingToTheShell) {
    const auto request = Stack->WebClient.CreateRequest(WebMethod::Put, "http://h/p?a=1&identifyToken=abc");
    request->Headers().SetAll(WebHeaders{{"Authorization", "token abc"}, {"X", "it's"}});
    // A shell expands nothing inside single quotes, so $HOME stays literal. A quote within a value
    // has to close the string, follow escaped and open it again, which turns it's into 'it'\''s'.
    // The authorization value and the identifyToken parameter are masked.
    EXPECT_EQ(
        (ServiceClient::CurlCall{*request, R"({"a":"$HOME"})"}.ToString()),
        R"(curl -i -X PUT -H 'Authorization:***' -H 'X:it'\''s' -d '{"a":"$HOME"}' 'http://h/p?a=1&identifyToken=')");
}

TEST_F(ServiceClientTest, MappersTurnHeadersAndStatusesIntoTheCallersErrors) {
    using enum SampleError;
    const ErrorTable<SampleError> table{{"busy", Busy}};
    const auto readSize = [](const Base::Dictionary& body) { return body.size(); };
    // The table entry "busy" also matches the longer category "too.busy". An unlisted category
    // gives Unknown, with category and message joined by a bar, and a failure without error
    // headers gives Internal.
    const std::tuple<WebHeaders, SampleError, const char*> byHeaders[] = {
        {{{"ERROR-CATEGORY", "too.busy"}, {"ERROR-MESSAGE", "later"}}, Busy, "later"},
        {{{"ERROR-CATEGORY", "odd"}}, Unknown, "Error unrecognized: odd|"},
        {{}, Internal, "Error occured, but no error headers were provided."},
    };
    for (const auto& [headers, error, message] : byHeaders) {
        const auto request = Answered({.Status = 500, .Headers = headers});
        const auto extracted = Await(ServiceUtils::ExtractResponse(request, table, Unknown, Internal, readSize));
        EXPECT_EQ(extracted.ErrorValue(), error);
        EXPECT_EQ(extracted.ErrorInfo()->Message(), message);
        // The request has already finished, so the second mapper can work from the same task and
        // its result is there at once.
        EXPECT_EQ(ServiceUtils::CheckIfResponseSuccessful(request, table, Unknown, Internal).Result().ErrorValue(),
                  error);
    }

    // Either status_code or status is accepted, and the details may sit in error or error_data.
    // Code 7 becomes -7, which SampleError does not have, so the text names the number instead.
    const std::pair<const char*, const char*> byStatus[] = {
        {R"({"status_code":0})", "Success"},
        {R"({"status":1,"error":{"code":5,"message":"m"}})", "Error=Busy, Message=m"},
        {R"({"status":1,"error_data":{"code":7,"message":"m"}})", "[Unknown Error Code: -7] m"},
        {R"({"status":1})", "Unable to parse error info"},
        {"{}", "Unable to parse status/status_code"},
    };
    for (const auto& [body, text] : byStatus) {
        const auto check = ServiceUtils::CheckIfResponseSuccessful(Answered({.Body = body}), Unknown, Internal);
        EXPECT_THAT(Await(check).ToString(), HasSubstr(text));
    }
    // Cancellation becomes an ordinary error result, so callers need not handle a canceled task
    // separately.
    const auto canceled = ServiceUtils::ExtractResponse(Base::CanceledTask<JsonResult>(), Unknown, Internal, readSize);
    EXPECT_EQ(canceled.Result().ErrorInfo()->Message(), "ExtractResponse antecedent was canceled.");

    const auto unreadable = [](const Base::Dictionary&) -> std::string { throw Base::Exception("odd"); };
    const auto describe = [](const auto& error, bool retryable) { return error.Message() + Base::ToString(retryable); };
    // A reader that throws is reported as an unexpected response that is not worth retrying. With
    // a 503 the web error is reported instead and keeps its retry hint.
    EXPECT_EQ(ServiceUtils::ExtractResponse(Await(Answered({})), unreadable, describe), "Unexpected response.False");
    EXPECT_EQ(ServiceUtils::ExtractResponse(Await(Answered({.Status = 503})), unreadable, describe),
              "Web request error.True");
}

TEST_F(ServiceClientTest, TheEnvelopesHttpCodeChoosesThePayload) {
    const auto read = [](JsonReader* reader) { return reader ? *reader->ReadInt() : -1; };
    // Code 200 selects data even though error_data is present. With 204 and no data the reader is
    // null, hence -1. Without http_code the error side is taken, even though data is there.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":1,"error_data":2,"http_code":200})", "Either(Left(1))"},
        {R"({"http_code":204,"success":[]})", "Either(Left(-1))"},
        {R"({"data":1,"error_data":2})", "Either(Right(2))"},
    };
    for (const auto& [body, expected] : cases) {
        Server.Enqueue({.Body = body});
        const auto parsed = Await(ServiceUtils::ParseKsr(Client().RequestString("p", WebMethod::Get), read, read));
        EXPECT_EQ(parsed.value().Result.ToString(), expected);
    }
}

TEST_F(ServiceClientTest, ABatchTravelsInOneRequest) {
    const std::vector<PbrBatchRequest> calls{{WebMethod::Get, "a"},
                                             {WebMethod::Put, "b", R"({"x":1})", {{{"h", "v"}}}}};
    Server.Enqueue({.Body = R"({"other":{},"responses":[{"a":[1]},7]})"});
    auto readers = Await(ServiceClientBaseUtils::BatchRaw(Client(), calls)).SuccessValue();
    // Calls without payload or headers omit those keys, and a payload is embedded as JSON, not as
    // a quoted string.
    EXPECT_EQ(Server.LastRequest().Target + Server.LastRequest().Body,
              R"(/_batch{"requests":[{"method":"GET","url":"a"},)"
              R"({"method":"PUT","url":"b","payload":{"x":1},"headers":{"h":"v"}}]})");
    ASSERT_EQ(readers.size(), 2u);
    // Each reader stands on its own response, so the second can be read while the first is still
    // untouched.
    EXPECT_EQ(readers[1].ReadInt(), 7);

    Server.Enqueue({.Status = 403, .Headers = {{"ERROR-CATEGORY", "no"}}});
    // A batch refused as a whole gives one error that carries the HTTP status and category, and no
    // readers.
    const PbrBatchError error = Await(ServiceClientBaseUtils::BatchRaw(Client(), calls)).ErrorValue();
    EXPECT_EQ(error.HttpCode, 403);
    EXPECT_EQ(error.Category, "no");
}

}  // namespace

/*
 * Exercises the web client against a local echo server: sending, retries, time limits, held
 * completion and the sorting of errors. A test scripts the server, sends a request, and then
 * awaits the task or steps frames until it is done. The last two tests send nothing: one feeds
 * invented answers to a single attempt, and the other passes error texts straight to the
 * classifier.
 */
#include <gmock/gmock.h>

#include "runtime/web/EngineWebRequest.h"
#include "runtime/web/EngineWebRequestWrapper.h"
#include "runtime/web/WebErrorTexts.h"
#include "support/runtime/EchoServer.h"
#include "support/runtime/ServiceStack.h"

namespace {

using namespace Korvane::Core::Net;
using namespace Korvane::Core::Net::EngineWebRequestImplementation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct WebClientTest : testing::Test, Testing::ServiceFixture {
    WebRequestPtr Get(const std::string& url) { return Stack->WebClient.CreateRequest(WebMethod::Get, url); }
    WebResult Fetch() { return Await(Get(Server.Url())->Send()); }

    /// Runs frames of game time until the request to a silent server has met its limit.
    WebResult Outwait(const Base::Task<WebResult>& sending) {
        // Throwing here ends the test with a clear reason, where reading Result would touch a task
        // that has not finished.
        if (!StepUntil([&] { return sending.IsCompleted(); })) throw Base::TimeoutException("No limit was met.");
        return sending.Result();
    }
};

WebError KindOf(const WebResult& result) {
    return result.ErrorValue().ErrorType;
}

TEST_F(WebClientTest, SendsADroppedRequestAndRaisesItsEvents) {
    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the vector that its handlers write to.
    Base::Owner owner;
    owner.Follow(Stack->WebClient.OnRequestStarted, [&] { events.push_back("started"); });
    owner.Follow(Stack->WebClient.OnSuccess, [&](const auto& args) { events.push_back(args.Response()->Text()); });
    Stack->WebClient.RewriteHook = [](WebRequestBase& request) { request.Headers()["X-Hook"] = "yes"; };
    Server.Always({.Status = 201, .Body = "made", .Headers = {{"X-Answer", "42"}}});

    // The test keeps only the task and lets go of the request pointer at once, so the client
    // itself must keep the request alive until it completes.
    const auto sending = Stack->WebClient.CreateRequest(Server.Url("a b"), Base::FormFields{{"k", "v&w"}})->Send();
    const WebResult result = Await(sending);
    ASSERT_TRUE(result.IsSuccessful());
    // The server sent "X-Answer", so header names are looked up without regard to case.
    EXPECT_EQ(result.Response()->GetHeader("x-answer"), "42");
    EXPECT_THAT(events, ElementsAre("started", "made"));
    const auto seen = Server.LastRequest();
    // One string covers method, path, body and hook header. The space in the path becomes %20, the
    // & inside the form value becomes %26 so that it does not split the field, and the header
    // shows that the hook ran before sending.
    EXPECT_EQ(seen.Method + seen.Target + " " + seen.Body + " " + seen.Header("X-Hook"), "POST/a%20b k=v%26w yes");
    // A request can be sent once only. The second Send gives a finished failure, so its result is
    // read without awaiting.
    EXPECT_THAT(result.Request()->Send().Result().ErrorInfo()->Message(), HasSubstr("sent"));
}

TEST_F(WebClientTest, AnErrorStatusKeepsItsBodyAndOnlyGatewayErrorsAreRetryable) {
    // Only the first element names its type, and the braces after it take the type deduced from
    // that one.
    for (const auto& [status, retryable] :
         {std::pair(404, false), {500, false}, {502, true}, {503, true}, {504, true}}) {
        Server.Enqueue({.Status = status, .Body = "why"});
        const WebResult result = Fetch();
        EXPECT_EQ(KindOf(result), WebError::Status);
        EXPECT_EQ(result.IsRetryable(), retryable) << status;
        EXPECT_EQ(result.Response()->Text(), "why");
    }
    // Five statuses made five requests: even a retryable status is only reported to the caller,
    // and the client does not send again by itself.
    EXPECT_EQ(Server.Requests().size(), 5u);
}

TEST_F(WebClientTest, DroppedConnectionsAreRetriedAndThenGivenUp) {
    // Three drops use up three attempts and the fourth gets an answer, so this fetch succeeds.
    for (int i = 0; i < 3; ++i) Server.Enqueue({.Dropped = true});
    EXPECT_TRUE(Fetch().IsSuccessful());

    Server.Always({.Dropped = true});
    // The event with WillRetry is reached through the concrete class, hence the cast.
    const auto request = std::static_pointer_cast<EngineWebRequest>(Get(Server.Url()));
    std::vector<bool> willRetry;
    const auto errors = request->OnInternalWebError.Subscribe([&](const auto& e) { willRetry.push_back(e.WillRetry); });
    const WebResult result = Await(request->Send());
    EXPECT_EQ(KindOf(result), WebError::NetworkingError);
    EXPECT_TRUE(result.IsRetryable());
    EXPECT_EQ(result.ErrorInfo()->Message(),
              "Gave up retrying after low-level network error: The network connection was lost.");
    // Four attempts failed. The first three announced another try and the fourth announced the
    // end.
    EXPECT_THAT(willRetry, ElementsAre(true, true, true, false));
    // Four attempts in the successful fetch and four in the abandoned one.
    EXPECT_EQ(Server.Requests().size(), 8u);
}

TEST_F(WebClientTest, FailuresWithoutAnAnswer) {
    const std::string closed = Base::Format("http://127.0.0.1:{0}/", Testing::EchoServer::ClosedPort());
    EXPECT_EQ(KindOf(Await(Get(closed)->Send())), WebError::NoInternet);
    // An address without a scheme is turned down inside Send, so the result can be read at once.
    EXPECT_THAT(Get("no-scheme/path")->Send().Result().ErrorInfo()->Message(),
                StartsWith("The URL given was not valid"));

    // A label this long is refused before any name server is asked.
    const std::string nowhere = std::string(70, 'a') + ".invalid";
    const WebResult unresolved = Await(Get("http://" + nowhere + "/")->Send());
    EXPECT_EQ(KindOf(unresolved), WebError::NoDns);
    EXPECT_EQ(unresolved.ErrorInfo()->Message(), "Could not resolve host: " + nowhere);

    const auto injected = Get(Server.Url());
    // A line break inside a value would start a second header on the wire. The request fails
    // instead, and the empty request list at the end of the test shows that it never reached the
    // server.
    injected->Headers()["X-Name"] = "a\r\nX-Evil: b";
    EXPECT_EQ(KindOf(Await(injected->Send())), WebError::UnknownError);

    Host().SetReachability(Engine::Reachability::NotReachable);
    const WebResult offline = Fetch();
    EXPECT_EQ(KindOf(offline), WebError::NoInternet);
    // Even with no connection there is a response object to read, with status 0.
    EXPECT_EQ(offline.Response()->Status(), 0);
    EXPECT_TRUE(Server.Requests().empty());
}

// The server holds every reply, so only the client's own limits can end a request. The first limit
// covers the whole request and the second the time without progress.
TEST_F(WebClientTest, ASilentServerMeetsEachLimit) {
    Server.Always({.Held = true});
    const auto budgeted = Get(Server.Url());
    budgeted->SetTimeoutTimeSpan(Base::TimeSpan::FromSeconds(1));
    EXPECT_EQ(Outwait(budgeted->Send()).ErrorInfo()->Message(), "Request timed out after 1 seconds.");

    const auto stalled = Get(Server.Url());
    stalled->SetProgressTimeoutTimeSpan(Base::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Outwait(stalled->Send()).ErrorInfo()->Message(),
              "Request made no progress for 0.5 seconds and timed out.");

    const auto disposed = Get(Server.Url());
    const auto sending = disposed->Send();
    // Disposing in mid-flight faults the task instead of giving a failed WebResult, so code that
    // awaits it must expect an exception.
    disposed->Dispose();
    StepFrame();
    EXPECT_TRUE(sending.IsFaulted());
}

TEST_F(WebClientTest, AHeldRequestCompletesOnlyWhenLetGo) {
    // Set on the client before the request is created. The request is later let go through its own
    // setter, with the client's flag still on.
    Stack->WebClient.HoldCompletion = true;
    const auto request = Get(Server.Url());
    const auto sending = request->Send();
    // Progress of 1 means that the transfer is over, so from here only the hold can keep the task
    // open.
    Pump([&] { return request->Progress() == 1; });
    StepFrames(3);
    EXPECT_FALSE(sending.IsCompleted());
    request->SetHoldCompletion(false);
    EXPECT_TRUE(Await(sending).IsSuccessful());
}

TEST_F(WebClientTest, NoResultsTextHoldsAToken) {
    for (const std::string& base : {Server.Url(), Server.Url(), std::string("not a url/")}) {
        // The first pass finds no earlier request and gets 200, and the second gets 500, so both a
        // success and a failure are turned into text. The third address is not a valid URL, which
        // covers the text of a refused request.
        const int status = Server.Requests().empty() ? 200 : 500;
        Server.Enqueue({.Status = status, .Body = R"({"token":"SECRET","id":7})"});
        const auto request = Stack->WebClient.CreateRequest(WebMethod::Post, base + "t?identifyToken=SECRET&type=A",
                                                            R"({"accessToken": "SECRET"})");
        request->Headers().SetAll(WebHeaders{{"X-Token", "SECRET"}, {"authorization", "token SECRET"}});
        const std::string text = Await(request->Send()).ToString();
        EXPECT_THAT(text, Not(HasSubstr("SECRET")));
        // The parameter's name stays and only its value is emptied, so the text still shows which
        // request it was.
        EXPECT_THAT(text, HasSubstr("t?identifyToken=&type=A  Payload: "));
    }
    // Masking touches the text alone, and the server still receives the real value.
    EXPECT_EQ(Server.LastRequest().Target, "/t?identifyToken=SECRET&type=A");
}

TEST_F(WebClientTest, AStatusIsAlsoFoundInAHeaderOrAnErrorText) {
    const WebRequestPtr request = Get(Server.Url());
    // The status is the number in "HTTP/1.1 502 Bad Gateway", a bare "404", or the start of an
    // error text such as "503: busy". A negative number counts as no status, and then the body is
    // dropped too.
    const std::tuple<const char*, WebHeaders, int, const char*> cases[] = {
        {"failed", {{"STATUS", "HTTP/1.1 502 Bad Gateway"}}, 502, "body"},
        {"failed", {{"STATUS", "404"}}, 404, "body"},
        {"503: busy", {}, 503, "body"},
        {"failed", {{"STATUS", "-3"}}, 0, ""},
    };
    for (const auto& [error, headers, status, body] : cases) {
        EngineWebRequestWrapper attempt(Server.Url(), *request, 0, nullptr);
        attempt.FakeResponse(error, headers, "body");
        const WebResult result = attempt.GetResult(request);
        EXPECT_EQ(result.Response()->Status(), status);
        EXPECT_EQ(result.Response()->Text(), body) << status;
        // Shorthand that fits these rows: 502 and 503 are retryable, 404 and 0 are not.
        EXPECT_EQ(result.IsRetryable(), status > 500) << status;
    }
}

TEST(WebErrorTextsTest, GivesTheKindAndWhetherToRetry) {
    using enum WebError;
    // Kind and retry are decided apart: -1012 has no kind of its own yet is retried, while -1001
    // is a known kind and is not. Spaces around a leading number are ignored. "Network is
    // unreachable" counts only as the whole text, since one more word makes it unknown, whereas
    // the resolve message is known despite the host that follows it.
    const std::tuple<const char*, WebError, bool> cases[] = {
        {"", None, false},
        {" -1200 ,handshake", SslError, true},
        {"-1206, certificate", UnknownError, false},
        {"-1005, lost", NoInternet, true},
        {"-1003, host", NoDns, true},
        {"-1001, slow", Timeout, false},
        {"-1002, scheme", BadRequest, false},
        {"-1012, login", UnknownError, true},
        {"Could not resolve host: a, b", NoDns, false},
        {"Network is unreachable", NoInternet, false},
        {"Network is unreachable now", UnknownError, false},
        {"javax.net.ssl.SSLHandshakeException: x", UnknownError, true},
    };
    for (const auto& [text, kind, retried] : cases) {
        EXPECT_EQ(WebErrorTexts::GetWebError(text), kind) << text;
        EXPECT_EQ(WebErrorTexts::IsRetryableLowLevelNetworkError(text), retried) << text;
    }
}

}  // namespace

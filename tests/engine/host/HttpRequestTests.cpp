/*
 * Sends real HTTP requests over the loopback interface to a listening socket that the test answers
 * itself. A test sends a request, calls Serve to receive it and reply, then calls Await for the
 * response. Both helpers step frames while they wait, so client and server progress on one thread
 * and neither may block. Failures are provoked by leaving out, shortening or refusing the reply.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Text.h"
#include "engine/host/HttpRequest.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// Plays the server by hand, on the test's own thread.
struct HttpRequestTest : testing::Test, Testing::HostFixture {
    HttpRequestTest() {
        // The port stays 0, so the system picks a free one; getsockname then reads it back for
        // Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(Listener, 4);
        getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &size);
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~HttpRequestTest() override { close(Listener); }

    /// Reads a request up to its `ending`, sends the reply and hangs up.
    std::string Serve(std::string_view reply, std::string_view ending = "\r\n\r\n") {
        int peer = -1;
        std::string received;
        // Listener and peer are non-blocking, so each pass takes what is there and lets the frames
        // go on. Until a client connects, peer is -1 and read merely fails.
        EXPECT_TRUE(StepUntil([&] {
            if (peer < 0) peer = accept4(Listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[1024];
            if (const ssize_t count = read(peer, bytes, sizeof bytes); count > 0) received.append(bytes, count);
            return received.ends_with(ending);
        }));
        // MSG_NOSIGNAL turns a client that has already hung up into an error result, where SIGPIPE
        // would end the test process.
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
        return received;
    }

    const HttpResponse& Await(HttpRequest& request) {
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request.Response();
    }

    // Nobody calls Serve here, so a request that does connect can only run into its timeout of one
    // second.
    HttpFailure FailureOf(const std::string& url) {
        HttpRequest request(url, "GET");
        request.SetTimeout(1);
        request.Send();
        return Await(request).Failure;
    }

    int Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string Url;
};

TEST_F(HttpRequestTest, CarriesMethodHeadersAndBodyBothWays) {
    HttpRequest request(Url + "/player", "PUT");
    request.SetHeader("x-token", "secret");
    // A line break in the value would begin a header of its own, so SetHeader throws.
    EXPECT_THROW(request.SetHeader("x-name", "a\r\nx-admin: yes"), Base::ArgumentException);
    request.SetBody("{\"a\":1}");
    request.Send();

    // Waits for the body as the ending, because the blank line after the headers comes before it.
    EXPECT_THAT(Serve("HTTP/1.1 503 Down\r\nContent-Length: 5\r\nRetry-After: 3\r\n\r\nlater", "{\"a\":1}"),
                testing::AllOf(HasSubstr("PUT /player HTTP/1.1"), HasSubstr("x-token: secret\r\n")));
    const HttpResponse& response = Await(request);
    EXPECT_EQ(response.Status, 503);
    EXPECT_EQ(response.Body, "later");
    EXPECT_THAT(response.Headers, testing::Contains(testing::Pair("Retry-After", "3")));
    // A 503 is still a complete answer: Failure stays None while Error is set, so callers need
    // both to tell a refusal from a broken connection.
    EXPECT_EQ(response.Failure, HttpFailure::None);
    EXPECT_TRUE(response.Error);
}

TEST_F(HttpRequestTest, ABodilessRequestNamesNoContentType) {
    for (const std::string method : {"POST", "DELETE"}) {
        HttpRequest request(Url + "/item", method);
        request.Send();
        const std::string received = Serve("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
        EXPECT_THAT(received, HasSubstr(method + " /item HTTP/1.1"));
        EXPECT_THAT(received, HasSubstr("Content-Length: 0\r\n")) << method;
        // Lowered first, because header names may come in any case.
        EXPECT_THAT(Base::ToLower(received), testing::Not(HasSubstr("content-type"))) << method;
        EXPECT_EQ(Await(request).Status, 204);
    }
}

TEST_F(HttpRequestTest, FollowsRedirectsOnlyWithoutHeaders) {
    constexpr std::string_view Redirect =
        "HTTP/1.1 302 Found\r\nLocation: /b\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    HttpRequest plain(Url, "GET");
    plain.Send();
    Serve(Redirect);
    EXPECT_THAT(Serve("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhere"), HasSubstr("GET /b "));
    EXPECT_EQ(Await(plain).Body, "here");

    HttpRequest withToken(Url, "GET");
    withToken.SetHeader("x-token", "secret");
    withToken.Send();
    Serve(Redirect);
    // With a header set, the redirect itself is the answer, and the header is not sent on to the
    // new location.
    EXPECT_EQ(Await(withToken).Status, 302);
}

TEST_F(HttpRequestTest, TellsFailuresApart) {
    HttpRequest cutShort(Url, "GET");
    cutShort.Send();
    // Promises 9 bytes and sends 4 before hanging up. The status goes back to 0 although a 200 had
    // arrived.
    Serve("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_EQ(Await(cutShort).Failure, HttpFailure::ConnectionLost);
    EXPECT_EQ(cutShort.Response().Status, 0);

    EXPECT_EQ(FailureOf("file:///etc/passwd"), HttpFailure::BadUrl);
    // The order matters: the timeout needs the socket still listening, and the shutdown then makes
    // connecting fail. Offline comes last and wins even though connecting would fail too.
    EXPECT_EQ(FailureOf(Url), HttpFailure::Timeout);
    shutdown(Listener, SHUT_RDWR);
    EXPECT_EQ(FailureOf(Url), HttpFailure::CannotConnect);
    Host().SetReachability(Reachability::NotReachable);
    EXPECT_EQ(FailureOf(Url), HttpFailure::Offline);
}

TEST_F(HttpRequestTest, RequestMayOutliveItsHost) {
    HttpRequest request(Url, "GET");
    request.Send();
    StepFrame();
    Restart();
    // No reply was ever sent, so the restart itself must have finished the request, with an error.
    EXPECT_TRUE(request.IsDone() && request.Response().Error);
}

}  // namespace
}  // namespace Engine

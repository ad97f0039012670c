/*
 * Sends HTTP requests to the server's web port and checks the status, headers and JSON of the
 * answers, then looks through `control` at what the server stored or journalled. Three credentials
 * run through the tests: the identify token from signing up obtains player tokens, the player
 * token in X-Token opens the player's endpoints, and the access token inside the login data opens
 * the /services paths. Failures queued in `script` replace normal answers until they are used up.
 */
#include <nlohmann/json.hpp>

#include "base/Encoding.h"
#include "base/Gzip.h"
#include "localserver/ServerFixture.h"

namespace LocalServer::Tests {
namespace {

using Json = nlohmann::json;

// Signs Ann up before each test. The members depend on their order: the account comes first,
// because the id and the ready-made token header are built from it.
class Web : public ServerFixture {
protected:
    HttpAnswer Send(std::string_view request) { return Exchange(server.HttpPort(), pump, request); }
    HttpAnswer Send(std::string_view path, std::string_view headers, std::string_view body = "") {
        return Send(HttpText(path, headers, body));
    }
    // Asks anew on each call and ignores the status, so the body of a scripted failure can be read
    // through the same function.
    Json LoginData() { return Json::parse(Send("GET /api/v1/korvane/login-data", signedIn).Body); }

    Account account = SignUp(server.HttpPort(), pump, "Ann");
    std::string id = std::to_string(account.Id);
    std::string signedIn = "X-Token: " + account.Token + "\r\n";
};

TEST_F(Web, LoginDataAndServerListHoldWhatTheClientNeeds) {
    const Json data = LoginData();
    EXPECT_EQ(data["gdprAccessToken"]["currentStatus"], "0");
    EXPECT_EQ(data["korvaneAccessToken"]["kid"], account.Id);
    EXPECT_EQ(data["adRewardTypes"][0]["adRewardName"], "energyOffer");
    EXPECT_GT(data["adRewardTypes"][0]["limit"], 0);

    const std::string page = data["gdprAccessToken"]["popUpUrl"];
    // The page's address begins with the server's own. Cutting that off leaves a path without its
    // leading slash, which the request puts back.
    EXPECT_EQ(Send("GET /" + page.substr(server.Url().size()) + "suspended.html?kid=1", "").Status, 200);

    const Json servers = Json::parse(Send("GET /api/v1/game-servers", signedIn).Body);
    EXPECT_EQ(servers["data"][0]["host"], "127.0.0.1");
    EXPECT_EQ(servers["data"][0]["port"], Json::array({server.GamePort()}));
}

TEST_F(Web, EachEndpointTakesOnlyItsOwnersLivePlayerToken) {
    const Base::MultipartBody form =
        Base::MultipartEncode({{"label", "7_1"}, {"clientLog", "line", "logs.log", "text/log"}});
    const std::string formType = "Content-Type: " + form.ContentType + "\r\n";
    // These requests lack nothing but a token, so a 401 below is due to the token alone. `Status`
    // is what the owner's token earns.
    const struct {
        std::string Path, Headers, Body;
        int Status;
    } endpoints[] = {
        {"GET /api/v1/korvane/login-data", "", "", 200},
        {"GET /api/v1/game-servers", "", "", 200},
        {"PUT /api/v1/users/" + id, "", R"({"nickname":"Zoë'); --"})", 204},
        {"PUT /api/v1/users/" + id + "/onesignal", "", R"({"deviceId":"d","oneSignalId":"o"})", 204},
        {"PUT /api/friend/" + id + "/facebook", "", R"({"facebookToken":"t","facebookUserID":"77"})", 204},
        {"POST /api/friend/" + id + "/client_callback", formType, form.Content, 200},
        {"POST /api/friend/" + id + "/client_callback_deeplink", formType, form.Content, 200},
        {"POST /api/v1/feedback", formType, form.Content, 200},
    };
    const Account other = SignUp(server.HttpPort(), pump, "Bob");
    for (const auto& [path, headers, body, status] : endpoints) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Send(path, headers, body).Status, 401);
        EXPECT_EQ(Send(path, headers + "x-token: " + account.IdentifyToken + "\r\n", body).Status, 401);
        // Just the paths that name Ann can conflict with Bob's valid token.
        if (path.find(id) != path.npos) {
            EXPECT_EQ(Send(path, headers + "x-token: " + other.Token + "\r\n", body).Status, 401);
        }
        EXPECT_EQ(Send(path, headers + signedIn, body).Status, status);
    }
    EXPECT_EQ(control.Journal().Http.back().Request.FormParts.Get("clientLog"), "line");
    // The quote, bracket and dashes must be stored as plain text. The Facebook id came as a string
    // and is kept as a number.
    EXPECT_EQ(control.Get(account.Id).Name, "Zoë'); --");
    EXPECT_EQ(control.Get(account.Id).FacebookId, 77);

    // A week outlives the player token, while the identify token still obtains a new one with 201.
    Advance(24h * 7);
    EXPECT_EQ(Send("GET /api/v1/game-servers", signedIn).Status, 401);
    EXPECT_EQ(Send("POST /api/v1.1/tokens?identifyToken=" + account.IdentifyToken, "").Status, 201);

    const HttpAnswer unknown = Send("POST /api/v1.1/tokens?identifyToken=nobody", "");
    EXPECT_EQ(unknown.Status, 403);
    EXPECT_EQ(Json::parse(unknown.Body)["code"], 104);
}

TEST_F(Web, ServicesCheckTheAccessTokenAndInflate) {
    const std::string session =
        "Authorization: token " + LoginData()["korvaneAccessToken"]["token"].get<std::string>() + "\r\n";
    const std::string events = R"({"batches":[{"records":[]},{"records":[]}]})";

    EXPECT_EQ(Send("POST /services/track/events", session + "Content-Encoding: gzip\r\n", Base::Gzip(events)).Body,
              R"({"batches":2})");
    // The journal holds the inflated body, not the bytes that were sent.
    EXPECT_EQ(control.Journal().Http.back().Request.Body, events);

    script.PrivacyVariant = "OptedOut";
    const HttpAnswer assigned =
        Send("POST /services/optimize/v3/assignments", session, R"({"assignments":[{"experiment":"e"}]})");
    EXPECT_EQ(assigned.Body, R"({"data":[{"experiment":"e","variant":"OptedOut"}]})");

    const Json pin =
        Json::parse(Send("POST /services/compliance/v1/apps/1/players/" + id + "/pin", session, "{}").Body);
    EXPECT_EQ(pin["status_code"], 0);
    EXPECT_THAT(pin["data"]["pin"].get<std::string>(), testing::MatchesRegex("[0-9]{6}"));
    // Ann's access token is valid, but the path names player 1001, hence 403.
    EXPECT_EQ(Send("POST /services/compliance/v1/apps/1/players/1001/pin", session, "{}").Status, 403);

    const HttpAnswer refused =
        Send("POST /services/track/events", "Authorization: token " + account.Token + "\r\n", events);
    EXPECT_EQ(refused.Status, 403);
    EXPECT_THAT(refused.Head, testing::HasSubstr("ERROR-CATEGORY: pbr.auth.NetworkTokenInvalid"));
    EXPECT_EQ(Send("POST /logs", "", R"({"message":"Socket Exception"})").Status, 200);
}

TEST_F(Web, ScriptedFailuresComeInOrderAndRunOut) {
    // An entry gives a path part, a status, a code and how often it applies, once if left out. The
    // five login-data calls thus see 503, 503, 403 with code 100, 403 with code 103, and then a
    // normal answer. The game-servers call matches no entry and uses none up.
    script.HttpFailures = {{"login-data", 503, 0, 2}, {"login-data", 403, 100}, {"login-data", 403, 103}};
    EXPECT_EQ(Send("GET /api/v1/game-servers", signedIn).Status, 200);
    EXPECT_EQ(LoginData()["status"], 503);
    EXPECT_EQ(LoginData()["status"], 503);
    EXPECT_THAT(LoginData()["moreInfo"].get<std::string>(), testing::StartsWith(server.Url()));

    const Json restricted = LoginData();
    EXPECT_EQ(restricted["code"], 103);
    EXPECT_EQ(restricted["gdprAccessToken"]["currentStatus"], "2");
    EXPECT_EQ(LoginData()["code"], 0);
}

TEST_F(Web, ARequestIsInProgressUntilItIsAnsweredOrLeftHanging) {
    // One entry serves one request, so the first pass hangs and the second is answered.
    script.HttpFailures = {{"logs", HttpFailure::NoAnswer}};
    const std::string request = HttpText("POST /logs", "", "{}");
    for (const bool hangs : {true, false}) {
        RawSocket socket(server.HttpPort(), pump);
        // The last byte is held back, which leaves the request unfinished and the server busy with
        // it.
        for (const char& byte : request.substr(0, request.size() - 1)) socket.Write({&byte, 1});
        EXPECT_TRUE(server.IsServingHttp());

        socket.Write("}");
        socket.ReadUntil([&] { return !server.IsServingHttp(); });
        // The server may be done before its answer has been read, so one more read collects it; in
        // the hanging case it finds nothing.
        socket.ReadOnce();
        EXPECT_EQ(socket.Received.empty(), hangs);
    }
}

TEST_F(Web, BadRequestsGetAnErrorAndHarmNothing) {
    const std::string gzip = "Content-Encoding: gzip\r\n";
    const std::string form = signedIn + "Content-Type: multipart/form-data; boundary=b\r\n";
    const std::string longPart =
        "--b\r\nContent-Disposition: form-data; name=\"" + std::string(1 << 20, 'n') + "\"\r\n\r\nv\r\n--b--\r\n";
    // 20,000 bytes without an end of headers get 431, while a path of 8,000 letters is read and is
    // merely unknown. Content-Length 99999999 is refused although no body is sent at all. The
    // second zipped body is small on the wire but inflates to 5,242,882 bytes: two braces and 5 <<
    // 20 spaces.
    const std::pair<std::string, int> cases[] = {
        {"nonsense\r\n\r\n", 400},
        {std::string(20'000, 'x'), 431},
        {HttpText("GET /" + std::string(8000, 'a')), 404},
        {HttpText("GET /api/%ff%00"), 404},
        {HttpText("POST /logs", "Content-Length: 99999999\r\n"), 413},
        {HttpText("POST /logs", "Content-Length: -1\r\n"), 400},
        {HttpText("POST /logs", "Transfer-Encoding: chunked\r\n"), 411},
        {HttpText("POST /logs", gzip, "not gzip"), 400},
        {HttpText("POST /logs", gzip, Base::Gzip("{}" + std::string(5 << 20, ' '))), 400},
        {HttpText("POST /api/v1/users", "", std::string(100'000, '[')), 400},
        {HttpText("POST /api/v1/users", "", R"({"nickname":7})"), 400},
        {HttpText("POST /api/v1/users", "", "{\"nickname\":\"\xff\"}"), 400},
        {HttpText("POST /api/v1/feedback", form, longPart), 400},
        {HttpText("PUT /api/v1/users/" + id, signedIn, R"({"nickname":""})"), 400},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(Send(request).Status, status) << request.substr(0, 90);

    // The refused sign-ups left no account behind, and the refused rename left Ann's name.
    EXPECT_THAT(control.Players(Role::Person), ElementsAre(account.Id));
    EXPECT_EQ(control.Get(account.Id).Name, "Ann");
}

}  // namespace
}  // namespace LocalServer::Tests

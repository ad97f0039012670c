/*
 * Takes the login through its HTTP steps and the socket authentication against the local server,
 * and checks how it ends when a step fails. A test scripts its failures before the launch or
 * relaunch that should meet them, then judges by the connection state, the recorded error signals
 * and the requests that the server saw. TakeSteps empties the HTTP journal as it reads, so some
 * tests call it once just to discard the steps of an earlier login.
 */
#include "core/collections/CollectionsUtil.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/utilities/JsonUtils.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/CredentialData.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/ShellFixture.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "shell/web/WebUtils.h"

namespace Skerrow::Game {
namespace {

using namespace testing;
using LocalServer::HttpFailure;

// These stand in the order in which a fresh login asks for them. TakeSteps compares them with the
// whole path of a request, and the scripted failures use them to pick the step that fails.
constexpr const char* CreatePlayer = "/api/v1/users";
constexpr const char* GetToken = "/api/v1.1/tokens";
constexpr const char* GetLoginData = "/api/v1/korvane/login-data";
constexpr const char* GetServers = "/api/v1/game-servers";
constexpr int AuthenticateCode = 100;

struct LoginTest : ShellFixture {
    /// The steps of the login that the server has seen since the last call.
    std::vector<std::string> TakeSteps() {
        std::vector<std::string> steps;
        // The whole journal is taken, so requests to other paths are dropped from it too.
        for (const auto& entry : std::exchange(Server().Journal().Http, {})) {
            for (const char* step : {CreatePlayer, GetToken, GetLoginData, GetServers}) {
                if (entry.Request.Path == step) steps.push_back(step);
            }
        }
        return steps;
    }

    CredentialData& Credentials() { return Resolve<CredentialData>(); }
    ConnectionState State() { return Resolve<ConnectionData>().State(); }
    // Shows whether a login made another account, since the server's hosts and neighbours have
    // roles of their own.
    std::size_t People() { return Server().Players(LocalServer::Role::Person).size(); }

    // The returned list goes on filling while the test steps, so a caller can check later that no
    // second error came.
    const std::vector<ConnectionErrorSignal>& LaunchUntilError() {
        LaunchAsReturningPlayer();
        const auto& errors = Record<ConnectionErrorSignal>();
        WaitUntil([&] { return !errors.empty(); });
        return errors;
    }
};

TEST_F(LoginTest, AFreshStartMakesAPlayerAndARestartOnlyAsks) {
    Launch();
    WaitUntilConnected();
    EXPECT_THAT(Me().Name(), MatchesRegex("G[0-9]{6}"));
    EXPECT_EQ(Player().Name, Me().Name());
    EXPECT_THAT(TakeSteps(), ElementsAre(CreatePlayer, GetToken, GetLoginData, GetServers));
    EXPECT_EQ(Server().Journal().Socket.at(0).Code, AuthenticateCode);
    EXPECT_EQ(Me().UserId, PlayerId());
    EXPECT_EQ(Resolve<IKorvanePackageProvider>().Kid(), PlayerId());
    EXPECT_EQ(Resolve<SkerrowAdData>().GetRemainingAdAmount(SkerrowAdType::Energy), 5);
    EXPECT_FALSE(World().FindScene("MainMenu"));
    // The count is exact, so declaring one signal more or fewer fails here.
    EXPECT_EQ(Resolve<Engine::SignalBus>().DeclaredCount(), 140u);

    Relaunch();
    WaitForScene(SceneType::MainMenu);
    // The account and its token outlive the relaunch, so neither is asked for again.
    EXPECT_THAT(TakeSteps(), ElementsAre(GetLoginData, GetServers));
    EXPECT_EQ(People(), 1u);
}

TEST_F(LoginTest, WorksOverTheProgramsOwnSockets) {
    Options.ThreadedSockets = true;
    LaunchAsReturningPlayer([](LocalServer::Player& player) { player.Coins = 1234; });
    WaitForScene(SceneType::MainMenu, 300);
    EXPECT_EQ(Me().Coins, 1234);
}

TEST_F(LoginTest, OverlappingRequestsMakeOnePlayer) {
    LaunchAsReturningPlayer();
    // Waits for a moment in the middle of the login, so that the second request overlaps the
    // first. Each step must still be seen once.
    WaitUntil([&] { return World().FindScene("Common") && State() == ConnectionState::Connecting; });
    Fire<SilentConnectSignal>();
    WaitForScene(SceneType::MainMenu);
    EXPECT_THAT(TakeSteps(), ElementsAre(CreatePlayer, GetToken, GetLoginData, GetServers));
}

// One scripted failure with the first error it must raise and whether a report goes to "/logs".
// Name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct FailedStep {
    const char* Name;
    HttpFailure Failure;
    ConnectionError Error;
    bool IsReported;
};

// The short form gives path, status and code in that order. A 401 has to come twice to end in an
// error, because a single one is answered by fetching a new token. The restricted cases end in a
// plain error since their answers bring no pages to show.
const FailedStep FailedSteps[] = {
    {"Maintenance", {GetServers, 503}, ConnectionError::Maintenance, true},
    {"UpdateRequired", {GetToken, 403, 100}, ConnectionError::ForceUpdate, false},
    {"RefusedForNoKnownReason", {.PathPart = GetToken, .Status = 403, .Body = "<html>"}, ConnectionError::Other, false},
    {"ServerError", {CreatePlayer, 500}, ConnectionError::Other, true},
    {"ServerErrorAtLoginData", {GetLoginData, 500}, ConnectionError::Other, false},
    {"SignUpRefused", {CreatePlayer, 400}, ConnectionError::SignUpRefused, true},
    {"SignUpTooOften", {CreatePlayer, 429}, ConnectionError::Other, true},
    {"RestrictedWhereNoPagesSayWhy", {GetServers, 403, 103}, ConnectionError::Other, false},
    {"RestrictedWithoutPages",
     {.PathPart = GetLoginData, .Status = 403, .Body = R"({"status":403,"code":103})"},
     ConnectionError::Other,
     false},
    {"WrongKindOfSuccess", {CreatePlayer, 200}, ConnectionError::Other, true},
    {"Silence", {GetToken, HttpFailure::NoAnswer}, ConnectionError::Other, true},
    {"UnauthorizedTwice", {.PathPart = GetLoginData, .Status = 401, .Times = 2}, ConnectionError::Other, false},
    {"RubbishForAPlayer", {.PathPart = CreatePlayer, .Status = 201, .Body = "\xFF{["}, ConnectionError::Other, true},
    {"HalfAToken", {.PathPart = GetToken, .Status = 201, .Body = R"({"token":"t"})"}, ConnectionError::Other, true},
    {"ATokenThatFitsNoHeader",
     {.PathPart = GetToken, .Status = 201, .Body = R"({"token":"a\r\nb","expireAtSeconds":3600,"userId":1})"},
     ConnectionError::Other,
     true},
    {"RubbishForServers", {.PathPart = GetServers, .Status = 200, .Body = "[]"}, ConnectionError::Other, true},
    {"NoServers",
     {.PathPart = GetServers, .Status = 200, .Body = R"({"data":[]})"},
     ConnectionError::SocketConnectionFail,
     false},
};

struct FailedStepTest : LoginTest, WithParamInterface<FailedStep> {};

TEST_P(FailedStepTest, EndsInItsErrorAndIsRetriedIfThatCanHelp) {
    Script().HttpFailures = {GetParam().Failure};
    const auto& errors = LaunchUntilError();
    const ConnectionError error = errors[0].Error;
    EXPECT_EQ(error, GetParam().Error);
    // Only a forced update carries additional data, the address of the page to open.
    EXPECT_EQ(errors[0].AdditionalData, error == ConnectionError::ForceUpdate ? ServerUrl() + "pages/update" : "");

    // Just under three seconds after the error no retry may have connected yet.
    StepSeconds(2.9);
    EXPECT_EQ(State(), ConnectionState::NotConnected);
    EXPECT_EQ(Requests("/logs").size(), GetParam().IsReported ? 1u : 0u);

    // By now 6.9 seconds have passed. The scripted failure is used up, so a retry succeeds, and a
    // state that is still NotConnected means that none was made.
    StepSeconds(4);
    const bool isFinal = error == ConnectionError::Maintenance || error == ConnectionError::ForceUpdate ||
                         error == ConnectionError::SignUpRefused;
    EXPECT_EQ(State(), isFinal ? ConnectionState::NotConnected : ConnectionState::Connected);
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Login, FailedStepTest, ValuesIn(FailedSteps),
                         [](const auto& info) { return info.param.Name; });

TEST_F(LoginTest, RubbishForLoginDataIsSkipped) {
    Script().HttpFailures = {{.PathPart = GetLoginData, .Status = 200, .Body = R"({"adRewardTypes":[7]})"}};
    StartAsReturningPlayer();
    // The login completes without this data, and -1 shows that no id was taken from the answer.
    EXPECT_EQ(Resolve<IKorvanePackageProvider>().Kid(), -1);
}

TEST_F(LoginTest, ARevokedTokenIsReplacedAtOnce) {
    StartAsReturningPlayer();
    TakeSteps();
    Server().RevokePlayerTokens(PlayerId());
    Relaunch();
    const auto& errors = Record<ConnectionErrorSignal>();
    WaitForScene(SceneType::MainMenu);
    // The old token is refused at the login data, which is asked for again with the new one. The
    // player gets no error and keeps the account.
    EXPECT_THAT(TakeSteps(), ElementsAre(GetLoginData, GetToken, GetLoginData, GetServers));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoginTest, ADeletedAccountStartsOverAsANewPlayerAtAnyStep) {
    StartAsReturningPlayer();
    for (const char* step : {GetToken, GetLoginData, GetServers}) {
        SCOPED_TRACE(step);
        const auto deleted = PlayerId();
        Me().SetName("Robin");
        Me().GamesPlayed.SetValue(7);
        // Without this the relaunch would skip the token request, as a plain restart does, and the
        // failure scripted for that step would never be met.
        Credentials().UserToken.Invalidate();
        Script().HttpFailures = {{step, 403, 104}};

        Relaunch();
        // Waits for the connection and not for the main menu, because the new player is back at
        // the first tutorial.
        WaitUntilConnected();
        EXPECT_NE(PlayerId(), deleted);
        EXPECT_EQ(Credentials().UserId.Value(), PlayerId());
        EXPECT_EQ(Resolve<TutorialData>().State(), TutorialState::FirstTime);
        EXPECT_FALSE(Host().Preferences().HasKey("GamesPlayed"));
    }
}

TEST_F(LoginTest, TheDeletionCodeWithoutARefusalKeepsTheAccount) {
    StartAsReturningPlayer([](LocalServer::Player& player) { player.Coins = 4321; });
    const auto account = PlayerId();
    // Code 104 means a deleted account only together with status 403. With these two statuses the
    // login is merely retried, and the account and its coins stay.
    for (const int status : {500, 400}) {
        SCOPED_TRACE(status);
        Script().HttpFailures = {{GetLoginData, status, 104}};
        Relaunch();
        WaitForScene(SceneType::MainMenu, 10);
        EXPECT_EQ(Credentials().UserId.Value(), account);
        EXPECT_EQ(Me().Coins, 4321);
        EXPECT_EQ(People(), 1u);
    }
}

TEST_F(LoginTest, AServerThatDeletesEveryoneDoesNotSpinTheLogin) {
    Script().HttpFailures = {{.PathPart = GetServers, .Status = 403, .Code = 104, .Times = 100}};
    EXPECT_EQ(LaunchUntilError()[0].Error, ConnectionError::Other);
    // The first account and one replacement make two. When the replacement is refused as well, the
    // login gives up with an error and makes no third.
    EXPECT_EQ(People(), 2u);
}

TEST_F(LoginTest, ARestrictedAccountIsShownWhy) {
    // The scripted status decides the page: 2 leads to the suspension page and 3 to the one for
    // deleted accounts. The patterns are regular expressions, hence the escaped question marks.
    const std::pair<int, const char*> pages[] = {{2, R"(/suspended.html\?kid=[0-9]+&csUrl=http%3A%2F%2F.*engine$)"},
                                                 {3, R"(/accountDeleted.html\?kid=[0-9]+&appId=1&.*&pin=.+$)"}};
    for (const auto& [status, page] : pages) {
        Script().RestrictedPrivacyStatus = status;
        Script().HttpFailures = {{GetLoginData, 403, 103}};
        LaunchAsReturningPlayer();
        const auto& errors = Record<ConnectionErrorSignal>();
        const auto& webView = Resolve<Platform::DesktopWebView>();
        WaitUntil([&] { return webView.Url().starts_with("http"); });

        EXPECT_THAT(webView.Url(), ContainsRegex(page));
        EXPECT_TRUE(webView.IsShown());
        // The login is held while the page is shown. It raises no error, so no retry is set off
        // behind the page.
        EXPECT_EQ(State(), ConnectionState::Connecting);
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(LoginTest, NoTokenReachesAReportOrTheLog) {
    StartAsReturningPlayer();
    const std::string playerToken = Credentials().UserToken.Value();
    // The characters after "odd" change when they are put into a query, so the token could leak in
    // two forms. The checks below look for both, "odd&" as it stands and "odd%" as encoded.
    const std::string identifyToken = "odd&key=+/ value";
    Credentials().IdentifyToken.SetValue(identifyToken);
    Credentials().UserToken.Invalidate();
    // The answer repeats the token, so it could also reach the report by way of the server's own
    // text.
    Script().HttpFailures = {{.PathPart = GetToken, .Status = 503, .Body = "No such thing: " + identifyToken}};

    Relaunch();
    const std::string body = AwaitRequest("/logs").Body;
    // Proves that the token was really sent and arrived unchanged, without which its absence from
    // the log would mean nothing.
    EXPECT_EQ(Requests(GetToken).back().Query.Get("identifyToken"), identifyToken);
    Logging::Logger::Flush();
    for (const std::string& text : {body, Logging::Logger::ReadLogs()}) {
        EXPECT_THAT(text, AllOf(Not(HasSubstr("odd&")), Not(HasSubstr("odd%")), Not(HasSubstr(playerToken))));
    }

    using Korvane::Core::Util::CollectionsUtil::GetString;
    const Base::Dictionary report = JsonUtils::TryParseObject(body).value();
    // The address is reported without its query, which is where the token was.
    EXPECT_EQ(GetString(report, "message"), ServerUrl() + "api/v1.1/tokens");
    EXPECT_EQ(GetString(report, "responseStatusCode"), "503");
    EXPECT_EQ(GetString(report, "credentials"), std::to_string(PlayerId()));
    EXPECT_EQ(GetString(report, "networkType"), "wifi");
}

TEST_F(LoginTest, EachGameServerThatCannotBeReachedIsReported) {
    Script().GamePorts = {1, 2};
    EXPECT_EQ(LaunchUntilError()[0].Error, ConnectionError::SocketConnectionFail);
    // Lifted before the retry, which then finds a server that can be reached. The two reports
    // expected below come from the two ports tried before.
    Script().GamePorts.reset();
    WaitForScene(SceneType::MainMenu);

    ASSERT_EQ(Requests("/logs").size(), 2u);
    EXPECT_THAT(Requests("/logs")[0].Body, AllOf(HasSubstr("Socket Exception"), HasSubstr("Error connecting to")));
}

TEST_F(LoginTest, ARefusedAuthenticationGetsANewToken) {
    Script().SocketFailures = {{.RequestCode = AuthenticateCode, .ResponseCode = AuthenticateCode}};
    EXPECT_EQ(LaunchUntilError()[0].Error, ConnectionError::Other);
    TakeSteps();
    WaitForScene(SceneType::MainMenu);
    // The account is kept, so no player is created, but the token is fetched anew although it had
    // been accepted over HTTP.
    EXPECT_THAT(TakeSteps(), ElementsAre(GetToken, GetLoginData, GetServers));
}

TEST_F(LoginTest, AnUnansweredAuthenticationIsRetried) {
    // No response code is given, so the request stays unanswered and the error is that of a failed
    // connection, unlike a refusal.
    Script().SocketFailures = {{.RequestCode = AuthenticateCode}};
    EXPECT_EQ(LaunchUntilError()[0].Error, ConnectionError::SocketConnectionFail);
    WaitForScene(SceneType::MainMenu);
}

TEST_F(LoginTest, AManualReconnectCancelsTheRetry) {
    Script().HttpFailures = {{GetServers, 500}};
    LaunchUntilError();
    Fire<ConnectionFlowStartSignal>();
    WaitUntilConnected(2);

    // Gives a retry that was left pending the time to fire and disturb the connection.
    StepSeconds(5);
    EXPECT_EQ(State(), ConnectionState::Connected);
    EXPECT_EQ(Resolve<LoadingData>().State(), LoadingState::NotLoading);
}

TEST_F(LoginTest, AnOfflineDeviceWaitsUntilItIsOnline) {
    LaunchAsReturningPlayer();
    Host().SetReachability(Engine::Reachability::NotReachable);
    const auto& errors = Record<ConnectionErrorSignal>();
    StepSeconds(20);
    // One error in twenty seconds shows that the login does not keep trying while offline. Coming
    // online is enough to resume it, without a further signal.
    EXPECT_EQ(errors.size(), 1u);

    Host().SetReachability(Engine::Reachability::ViaLocalNetwork);
    WaitForScene(SceneType::MainMenu);
}

TEST_F(LoginTest, TheFirstTutorialIsNotDisturbedByRetries) {
    Script().HttpFailures = {{CreatePlayer, 500}};
    Launch();
    // Longer than the 6.9 seconds in which a returning player's login has been retried, so a
    // single request shows that there was no retry.
    StepSeconds(8);
    EXPECT_THAT(TakeSteps(), ElementsAre(CreatePlayer));
}

TEST(WebUtilsTest, TakesTheDeviceVersionFromAfterTheFirstDash) {
    using Controllers::Web::WebUtils::DeviceVersionIn;
    // At most three characters are taken, so "30 " keeps its blank. Without a dash they come from
    // the start of the text, and with fewer than three left after the dash the result is "-1".
    EXPECT_EQ(DeviceVersionIn("Android OS 11 / API-30 (R-1)"), "30 ");
    EXPECT_EQ(DeviceVersionIn("Linux"), "Lin");
    EXPECT_EQ(DeviceVersionIn("API-9"), "-1");
}

}  // namespace
}  // namespace Skerrow::Game

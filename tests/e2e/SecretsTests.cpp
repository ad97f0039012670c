/*
 * Drives the whole game through failing requests, an unusable game port, revoked tokens and a
 * feedback form, then searches what was logged, printed and sent for the tokens and the PIN used
 * on the way. The server's HTTP journal serves twice: it yields the tokens to look for, and the
 * text that the client sent in reports and feedback. Both are therefore read only after the walk
 * through the game has ended.
 */
#include <set>

#include "base/Text.h"
#include "e2e/WholeGame.h"
#include "game/foundation/logging/Logger.h"
#include "platform/webview/DesktopWebView.h"

namespace Testing {
namespace {

using namespace Skerrow::Game;
using testing::HasSubstr;
using testing::Not;

struct SecretsTest : WholeGame {
    void TapThrough(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            Tap(button);
            StepSeconds(1.1);
        }
    }

    /// Every token that the client has presented.
    std::set<std::string> Tokens() {
        std::set<std::string> tokens;
        for (const auto& [request, status] : Server().Journal().Http) {
            tokens.insert(request.Query.Get("identifyToken"));
            tokens.insert(request.Headers.Get("x-token"));
            // Without its scheme, "token abc" becomes "abc", which is also found where the bare
            // value was written.
            tokens.insert(Base::ReplaceAll(request.Headers.Get("authorization"), "token ", ""));
        }
        // Every text contains the empty string, so leaving it in would fail each search.
        tokens.erase("");
        return tokens;
    }

    std::string SentTo(std::string_view pathPart) {
        std::string sent;
        for (const auto& [request, status] : Server().Journal().Http) {
            if (!Base::Contains(request.Path, pathPart)) continue;
            sent += request.Body;
            for (const auto& [name, content] : request.FormParts) sent += content;
        }
        return sent;
    }
};

TEST_F(SecretsTest, NoTokenOrPinIsWrittenDownWhateverFails) {
    Options.Configuration = BuildType::TEST;
    Script().HttpFailures = {{.PathPart = "tokens", .Status = 400},
                             {.PathPart = "tokens", .Status = LocalServer::HttpFailure::NoAnswer},
                             {.PathPart = "login-data", .Status = 401},
                             {.PathPart = "game-servers", .Status = 400},
                             {.PathPart = "assignments", .Status = 400}};
    // Holds until the resulting exception has been reported; only the reset lets the login reach
    // the main menu.
    Script().GamePorts = std::vector{1};
    LaunchAsReturningPlayer();
    WaitUntil([this] { return Base::Contains(SentTo("/logs"), "Socket Exception"); }, 120);
    Script().GamePorts.reset();
    WaitForScene(SceneType::MainMenu);

    // Revoked before the drop, so that the reconnect meets tokens that the server no longer
    // accepts.
    Server().RevokePlayerTokens(PlayerId());
    Server().Drop(PlayerId());
    StepSeconds(1);
    WaitUntilConnected();
    ClearMainScreen();

    TapThrough({"MenuButton", "Settings/Legal", "LegalPanel/OptOut"});
    WaitUntil([this] { return !OpenedUrls.empty() && !Resolve<Platform::DesktopWebView>().IsShown(); });
    TapThrough({"LegalPanel/Close", "Settings/Feedback", "FeedbackForm/Email"});
    Type("robin@nest.example");
    TapThrough({"FeedbackForm/Send"});
    // The log files are read from disk below, so pending lines must be there first.
    Skerrow::Logging::Logger::Flush();

    std::set<std::string> secrets = Tokens();
    ASSERT_GE(secrets.size(), 5u) << "the identity, and several tokens each of the player and of the services";
    // An address ending in "=012345" gives "012345"; without any "=", npos + 1 wraps to 0 and the
    // whole address fails the match below.
    const std::string pin = OpenedUrls[0].substr(OpenedUrls[0].rfind('=') + 1);
    ASSERT_THAT(pin, testing::MatchesRegex("[0-9]{6}"));

    // Each with something that it must hold, lest an empty text pass for a clean one.
    const std::tuple<const char*, std::string, const char*> records[] = {
        {"log files", ReadAll(Host().DataPath(), ".log"), "PlayerTokenWebHandler"},
        {"console", ConsoleText(), "\n"},
        {"failure reports", SentTo("/logs"), "v1.1/tokens"},
        {"feedback", SentTo("feedback"), "PlayerTokenWebHandler"},
    };
    for (const auto& [name, text, sample] : records) {
        EXPECT_THAT(text, HasSubstr(sample)) << name;
        // Six digits can turn up by chance inside a longer number or hex id: for 123456,
        // "=123456&" counts but "a1234567" does not.
        EXPECT_THAT(text, Not(testing::ContainsRegex("(^|[^0-9a-f])" + pin + "([^0-9a-f]|$)"))) << name;
        for (const std::string& secret : secrets) EXPECT_THAT(text, Not(HasSubstr(secret))) << name;
    }
}

}  // namespace
}  // namespace Testing

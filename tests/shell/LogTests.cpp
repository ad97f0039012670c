#include <string>

#include "game/foundation/logging/Logger.h"
#include "game/model/signals/FirstAttemptConnectionFailed.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "platform/push/DesktopPushSdk.h"
#include "shell/ShellFixture.h"

namespace Skerrow::Game {
namespace {

using namespace testing;

using LogTest = ShellFixture;

/// How often the piece occurs in the text.
int CountOf(std::string_view text, std::string_view piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// Each place that writes text from outside into the log gets the same text: a mark that turns the rest of the line
// around, a terminal escape, a forged line, and a length that no log line should have.
TEST_F(LogTest, OutsideTextIsWrittenOnceEscapedAndCutWhereverItComesFrom) {
    const std::string hostile = "\u202Eevil\x1B[2J\r\n20990101 00:00:00.000 | I | forged" + std::string(120'000, 'x');
    const std::string link = "skerrow://friend/" + hostile;
    Options.LaunchUrl = link;
    Script().PrivacyVariant = hostile;
    LaunchAsReturningPlayer();
    Resolve<Platform::DesktopPushSdk>().PlayerId = hostile;
    WaitForScene(SceneType::MainMenu);
    Resolve<Platform::DesktopAdsSdk>().OnLoadFailed.Raise(Platform::AdFormat::RewardedVideo, hostile, hostile);
    StepFrames(2);

    Logging::Logger::Flush();
    const std::string logs = Logging::Logger::ReadLogs();
    const std::string escaped = Base::EscapeControls(hostile);
    ASSERT_THAT(escaped, EndsWith("... (" + std::to_string(hostile.size()) + " bytes)"));
    const std::pair<const char*, std::string> sites[] = {
        {"a followed link", "Deeplink: " + Base::EscapeControls(link)},
        {"an experiment's variant", "Variant:" + escaped},
        {"the push service's id", "OneSignal playerId : " + escaped},
        {"an ad network's failure", "AdManagerFail: '" + escaped + "' - '" + escaped + "'"},
    };
    for (const auto& [site, line] : sites) EXPECT_EQ(CountOf(logs, line), 1) << site;

    EXPECT_THAT(logs, Not(AnyOf(HasSubstr("\u202E"), HasSubstr("\x1B"), HasSubstr("\n20990101"))));
    EXPECT_EQ(CountOf(logs, std::string(1000, 'x')), 0) << "no text is written whole";
}

// The game server's host comes from the web API. This one is too long to be looked up, so no query leaves the machine.
TEST_F(LogTest, TheGameServersHostIsWrittenEscapedAndCut) {
    const std::string host = "\u202Eevil\x1B[2J\r\n20990101 00:00:00.000 | I | forged" + std::string(120'000, 'x');
    const std::string listed =
        "\u202Eevil\\u001b[2J\\r\\n20990101 00:00:00.000 | I | forged" + std::string(120'000, 'x');
    Script().HttpFailures.push_back(
        {.PathPart = "game-servers", .Status = 200, .Body = R"({"data":[{"host":")" + listed + R"(","port":[1]}]})"});
    const auto& failures = Record<FirstAttemptConnectionFailed>();
    LaunchAsReturningPlayer();
    WaitUntil([&] { return !failures.empty(); });
    StepFrames(2);

    Logging::Logger::Flush();
    const std::string logs = Logging::Logger::ReadLogs();
    const std::string escaped = Base::EscapeControls(host);
    EXPECT_EQ(CountOf(logs, "Connecting to host : " + escaped + ", port : 1"), 1);
    EXPECT_EQ(CountOf(logs, "disconnecting from " + escaped + ":1"), 1);
    EXPECT_THAT(logs, Not(AnyOf(HasSubstr("\u202E"), HasSubstr("\x1B"), HasSubstr("\n20990101"))));
    EXPECT_EQ(CountOf(logs, std::string(1000, 'x')), 0);
}

}  // namespace
}  // namespace Skerrow::Game

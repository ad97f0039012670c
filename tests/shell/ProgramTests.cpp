/*
 * Runs the built executable as a child process and checks what only a whole program shows: its
 * exit status and its output. One test gives it a local server to log in to and then ends it with
 * a signal; another hands it options that it must refuse. The settings tests start no program but
 * call the URL check and the settings parser directly, expecting an ArgumentException for what
 * those turn down.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "app/SettingsFile.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "localserver/Server.h"
#include "localserver/TestControl.h"
#include "support/base/Process.h"

namespace Skerrow::Game::App {
namespace {

using namespace testing;

/// The real program without a display, started in a folder that has nothing to do with it.
Testing::Process StartProgram(const std::string& arguments) {
    // The program is looked for beside the running test binary, so both must lie in the same
    // folder.
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe").replace_filename("skerrow"),
                                     "--data-dir", "data"};
    // Arguments are cut at spaces, so no single argument can hold one.
    for (const std::string_view word : Base::Split(arguments, ' ')) command.emplace_back(word);
    return Testing::Process(command, {.Environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}});
}

TEST(ProgramTest, LogsInAndQuitsCleanlyWhenToldTo) {
    LocalServer::Server server;
    // Declared after the server and so destroyed before it: the program is gone by the time its
    // server goes.
    Testing::Process game = StartProgram(
        Base::Format("--size 180x320 --web-url {0}api --services-url {0}services --log-url {0}logs", server.Url()));
    const auto isConnected = [&] {
        const auto people = server.Control().Players(LocalServer::Role::Person);
        return !people.empty() && server.Control().IsConnected(people[0]);
    };

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!isConnected()) {
        // A failed ASSERT returns from the test, and the destructor of `game` then kills the
        // program.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << game.Output();
        if (!server.Poll()) server.Wait(std::chrono::milliseconds(20));
    }
    // Zero shows that the program handled the signal and left by itself, since death by the signal
    // would give -1.
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
}

TEST(ProgramTest, ABadOptionGetsOneLineThatNamesIt) {
    for (const std::string option : {"--size 540", "--size 10x10", "--web-url http://example.org/api/", "--fast"}) {
        Testing::Process game = StartProgram(option);
        EXPECT_EQ(game.Wait(), 1);
        // The pattern must match the whole output of both streams, so a second line fails. "--size
        // 10x10" is cut to "--size"; "--fast" has no space, so all of it is used.
        EXPECT_THAT(game.Output(), MatchesRegex("skerrow: [^\n]*" + option.substr(0, option.find(' ')) + "[^\n]*\n"));
    }

    Testing::Process game = StartProgram("--version");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), MatchesRegex("skerrow [0-9.]+\n"));
}

TEST(SettingsTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://example.org/a", "http://localhost", "http://127.0.0.1:80/a", "http://[::1]:1/"}) {
        EXPECT_EQ(CheckedUrl("url", url), url);
    }
    // The loopback address in the second is only the start of a longer host name, and
    // "localhost:80" in the third is a user and password before the host example.org. Comparing
    // only the start of the URL would not tell them apart from local ones.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost:80@example.org/",
                            "file:///etc", "https://", ""}) {
        EXPECT_THROW(CheckedUrl("url", url), Base::ArgumentException) << url;
    }
}

TEST(SettingsTest, ABadSettingIsNamed) {
    const std::string good = Base::ReadFile(SettingsFilePath()).value();
    // Each row holds a text in the good settings, its replacement and a part of the expected
    // message. A text that the file does not hold, down to its spaces, changes nothing, so nothing
    // is thrown and the row fails.
    const std::array<const char*, 3> damages[] = {
        {"\"clientToken\"", "\"token\"", "social.clientToken is missing"},
        {"\"configuration\": null", "\"configuration\": \"FAST\"", "configuration must be"},
        {"\"secret\": [", "\"secret\": [6, ", "attribution.secret must be"},
        {"\"logCollectorUrl\": \"", "\"logCollectorUrl\": \"ftp", "logCollectorUrl must be"},
        {"{", "(", "not a JSON object"},
    };
    for (const auto& [from, to, message] : damages) {
        const std::string bad = Base::ReplaceAll(good, from, to);
        EXPECT_THAT([&] { ParseSettings(bad); }, ThrowsMessage<Base::ArgumentException>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Skerrow::Game::App

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "e2e/WholeGame.h"
#include "support/base/Process.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// The programs that a player gets, each in a process of its own, with a real window on a display of its own.
class ReleaseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Programs / "skerrow")) << "scripts/test e2e builds the release programs";
        StartServer(0);
        _display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "600x1000x24", "-nolisten",
                                                  "tcp", "-noreset"});
        const Base::Regex number(R"((?m)^(\d+)\n)");
        _display->WaitUntil([&] { return number.Match(_display->Output()).has_value(); });
        _options.Environment = {"DISPLAY=:" + number.Match(_display->Output())->at(1), "SDL_VIDEODRIVER=x11",
                                "SDL_AUDIODRIVER=dummy"};
    }

    void TearDown() override {
        // Given the time, the display removes its socket.
        if (_display) _display->Stop(SIGTERM);
    }

    void StartServer(int httpPort) {
        Server.emplace(std::vector<std::string>{Programs / "skerrow-localserver", "--data-dir",
                                                _folder.Path() / "server", "--http-port", std::to_string(httpPort),
                                                "--game-port", "0"});
        ASSERT_EQ(std::sscanf(Server->FirstLine().c_str(), "listening http=%d", &HttpPort), 1) << Server->Output();
    }

    Process StartGame(bool unprivileged = false) {
        const std::string url = Base::Format("http://127.0.0.1:{0}/", HttpPort);
        return Process({Programs / "skerrow", "--data-dir", Data, "--size", "270x480", "--web-url", url + "api",
                        "--services-url", url + "services", "--log-url", url + "logs"},
                       {.Environment = _options.Environment, .Unprivileged = unprivileged});
    }

    /// Has xdotool do that to the game's window, which stands for "%1".
    void ToWindow(std::vector<std::string> words) {
        words.insert(words.begin(), {"xdotool", "search", "--onlyvisible", "--name", "^Skerrow$"});
        Process(words, _options).Wait();
    }

    /// Nothing outside the window shows when it starts to listen, so a player's way is taken: try again.
    static void Repeat(Process& game, const std::function<void()>& action, const std::function<bool()>& hasWorked) {
        auto due = std::chrono::steady_clock::now();
        game.WaitUntil([&] {
            if (hasWorked()) return true;
            if (std::chrono::steady_clock::now() >= due) {
                action();
                due = std::chrono::steady_clock::now() + 6s;
            }
            return false;
        });
    }

    std::string Log() const { return ReadAll(Data, ".log"); }

    /// The id of the player at each login so far.
    std::vector<std::string> Logins() const {
        std::vector<std::string> ids;
        const std::string log = Log();
        for (const std::string_view line : Base::Split(log, '\n')) {
            if (const auto match = _login.Match(line)) ids.push_back(match->at(1));
        }
        return ids;
    }

    /// Whether the log shows a search for a table that has been joined and not left.
    bool IsSearching() const {
        const std::string log = Log();
        const auto count = [&](std::string_view line) {
            std::ptrdiff_t found = 0;
            for (std::size_t at = log.find(line); at != log.npos; at = log.find(line, at + 1)) ++found;
            return found;
        };
        return count("JoinMatchMakingResponse.HasValue: True  Success:True") >
               count("LeaveMatchMakingResponse.HasValue: True  Success:True");
    }

    /// A first run, up to the moment at which the account is on the disk.
    void SignUpAndKill() {
        Process game = StartGame();
        game.WaitUntil([this] { return !Logins().empty(); });
        // The key alone proves nothing: it is written with a 0 before there is an account.
        const std::string storedId = Base::Format("UserIdKey {0}\n", Logins().front());
        game.WaitUntil([&] { return Base::Contains(ReadAll(Data, "preferences.txt"), storedId); });
        EXPECT_EQ(game.Stop(SIGKILL), -1);
    }

private:
    TempFolder _folder;
    const Base::Regex _login{R"(UID:(\d+) CompletedIslands)"};
    std::optional<Process> _display;
    ProcessOptions _options;

protected:
    const fs::path Programs = RELEASE_PROGRAMS;
    const fs::path Data = _folder.Path() / "client";
    std::optional<Process> Server;
    int HttpPort = 0;
};

/// In the window of `ReleaseTest`, from its top left.
Engine::Vector2 PlayButtonPoint() {
    GameFixture game;
    game.Options.Width = 270;
    game.Options.Height = 480;
    game.StartAsReturningPlayer();
    const Engine::Vector2 point = game.ScreenPointOf(game.Get("PlayButton"));
    return {point.X, 480 - point.Y};
}

TEST_F(ReleaseTest, LogsInTakesAClickAndAKeyAndQuitsCleanly) {
    const Engine::Vector2 play = PlayButtonPoint();
    SignUpAndKill();

    Process second = StartGame();
    second.WaitUntil([this] { return Logins().size() == 2; });
    Repeat(
        second,
        [this] {
            ToWindow({"windowfocus", "%1", "key", "Escape"});
        },
        [&] { return second.HasEnded(); });
    EXPECT_EQ(second.Wait(), 0) << second.Output();

    Process third = StartGame();
    third.WaitUntil([this] { return Logins().size() == 3; });
    // The same button ends a search, which takes seconds to find a table: it is clicked again only while none goes on.
    const auto click = [&] {
        if (IsSearching()) return;
        ToWindow({"mousemove", "--window", "%1", Base::Format("{0:F0}", play.X), Base::Format("{0:F0}", play.Y),
                  "click", "1"});
    };
    Repeat(third, click, [this] { return Base::Contains(Log(), "OpponentName:"); });
    EXPECT_EQ(third.Stop(SIGTERM), 0) << third.Output();
    EXPECT_EQ(Server->Stop(SIGTERM), 0) << Server->Output();

    EXPECT_THAT(Logins(), testing::Each(Logins().front()));
    const std::string written = Log() + second.Output() + third.Output() + Server->Output();
    EXPECT_THAT(written, Not(testing::AnyOf(HasSubstr(" | E | "), HasSubstr("error:"), HasSubstr("exception:"))));
    EXPECT_THAT(written, Not(testing::ContainsRegex("[0-9a-f]{48}"))) << "that is what the server's tokens look like";
}

TEST_F(ReleaseTest, AReadOnlyDataFolderGetsOneLineThatNamesIt) {
    fs::create_directory(Data);
    fs::permissions(Data, fs::perms::owner_read | fs::perms::owner_exec);
    Process game = StartGame(true);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), testing::MatchesRegex("Cannot use the data folder [^\n]*/client[^\n]*denied[^\n]*\n"));
}

TEST_F(ReleaseTest, AFolderThatHasBecomeReadOnlyIsLeftAsItWas) {
    SignUpAndKill();
    const std::string before = ReadAll(Data, "");
    const auto setWritable = [this](fs::perm_options how) {
        fs::permissions(Data, fs::perms::owner_write, how);
        for (const auto& file : fs::recursive_directory_iterator(Data))
            fs::permissions(file, fs::perms::owner_write, how);
    };

    setWritable(fs::perm_options::remove);
    Process game = StartGame(true);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), HasSubstr("Cannot use the data folder"));
    EXPECT_EQ(ReadAll(Data, ""), before);
    setWritable(fs::perm_options::add);
}

}  // namespace
}  // namespace Testing

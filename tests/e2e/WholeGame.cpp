/*
 * Plays the client through taps and stepped frames against a local server, and compares what the
 * client holds with the server's own state. The server starts on a port of the system's choosing,
 * and that port is kept so that a server killed in mid-test can come back where the client expects
 * it. Waiting is done by looking at the client's state again between steps, so a move or a
 * comparison starts only once the scene has settled. Server data, client copies and console text
 * belong to one test. Pool work must be idle before any of them is copied or destroyed.
 */
#include "e2e/WholeGame.h"

#include <algorithm>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "analytics/game/KTrackData.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "engine/host/Console.h"
#include "engine/ui/Text.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/islands/Island.h"
#include "game/model/user/MyUserData.h"
#include "localserver/Server.h"
#include "tracking/batched/TrackPackage.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/toolkit/popups/PopupManager.h"

namespace Testing {

using namespace Skerrow::Game;
namespace fs = std::filesystem;

namespace {

// LogRecords and WaitForRecords both count from 0 up to this, so they must go on sharing it.
constexpr int RecordCount = 5;

/// A socket that refuses connections, and keeps the system from giving the port to another test meanwhile.
int KeepPort(int port) {
    const int keeper = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // On Linux, two sockets may be bound to one port if both set this option and neither is
    // listening yet. ReviveServer relies on that overlap.
    setsockopt(keeper, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The socket is bound but never told to listen, which is why connections are refused. A failed
    // bind marks the test as failed, yet the descriptor is still returned and has to be closed.
    EXPECT_EQ(bind(keeper, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return keeper;
}

}  // namespace

WholeGame::WholeGame() {
    StartServerOn(0);
    // Port 0 left the choice to the system, so the real number is read back from the URL. The last
    // colon is the one before the port: an ending of ":40123" gives 40123.
    _httpPort = std::stoi(ServerUrl().substr(ServerUrl().rfind(':') + 1));
    // The subscription is the last member declared and so the first destroyed, before the text and
    // the mutex its handler uses. The lock is there for messages from other threads.
    _console = Engine::Console::OnMessage().Subscribe([this](Engine::LogKind, const std::string& text) {
        const std::lock_guard lock(_consoleMutex);
        _consoleText += text + '\n';
    });
}

WholeGame::~WholeGame() {
    // The body of a destructor runs before members and bases go, so pool work ends while the
    // temporary folder still exists.
    Base::ThreadPool::WaitUntilIdle();
    if (_portKeeper >= 0) close(_portKeeper);
}

bool WholeGame::IsAt(SceneType scene) {
    // A scene that is present may still be on its way in or out, so the world, the scene data and
    // the loading screen must all agree.
    return World().FindScene(Base::EnumName(scene)) && !World().IsChangingScenes() &&
           Resolve<SceneData>().CurrentScene == scene && Resolve<LoadingData>().State() == LoadingState::NotLoading;
}

bool WholeGame::IsMyTurn() {
    // The scene is checked first, so Game() is asked for its state only when the table is up.
    if (!IsAt(SceneType::Game) || Game().State() == GameState::None || Game().State() == GameState::Over) {
        return false;
    }
    return Game().CurrentPlayer() == &Me() && Find("MyTimer") && IsAtRest();
}

void WholeGame::WaitForMyTurn() {
    WaitUntil([this] { return IsMyTurn(); });
}

void WholeGame::MakeMove() {
    if (Board().Pile.IsEmpty()) {
        // Only a strictly larger group replaces the best, so ties go to the lowest rank: with two
        // 3s and two 7s as the largest groups, the 3s are thrown.
        int best = 1;
        for (int rank = 2; rank <= LocalServer::RankCount; ++rank) {
            if (CardsOfRank(rank).size() > CardsOfRank(best).size()) best = rank;
        }
        return ThrowOnly(CardsOfRank(best), best);
    }

    const int rank = static_cast<int>(Game().CurrentCardRank());
    const Cards honest = CardsOfRank(rank);
    // A rank has only SuitCount cards. If that is 4, holding three while the last play put down
    // two makes five, so at least one of those two is not what was claimed.
    const bool isSurelyFalse = honest.size() + Board().LastPlayedCards.size() > LocalServer::SuitCount;
    // Without an honest card, a pile of three or more is worth a call, and a smaller one is
    // passed.
    if (isSurelyFalse || (honest.empty() && Board().Pile.Count() > 2)) return Call();
    if (honest.empty()) return Pass();
    ThrowOnly(honest, rank);
}

TableFixture::Cards WholeGame::CardsOfRank(int rank) {
    Cards cards;
    for (const CardPtr& held : Me().Cards) {
        const LocalServer::Card card = NetworkUtils::ToNetworkValue(*held);
        if (LocalServer::RankOf(card) == rank) cards.push_back(card);
    }
    return cards;
}

void WholeGame::ThrowOnly(Cards cards, int rank) {
    // Cards may be selected already. Those of another rank are tapped before the throw, and those
    // of the wanted rank are left as they are.
    for (const LocalServer::Card card : Selected()) {
        if (LocalServer::RankOf(card) != rank) TapCard(card);
    }
    Throw(cards, rank);
}

void WholeGame::PlayToTheEnd() {
    for (;;) {
        // The game may end during another player's turn, so either event ends the wait.
        WaitUntil([this] { return IsAt(SceneType::MainMenu) || IsMyTurn(); }, 45);
        if (IsAt(SceneType::MainMenu)) return;
        // The server may have no table for this player by now, and the comparison is then left
        // out. If the turn has gone too, the loop simply waits again.
        if (Server().TableOf(PlayerId())) ExpectTheTableAsTheServerHasIt();
        if (IsMyTurn()) MakeMove();
    }
}

void WholeGame::ClearMainScreen() {
    constexpr int Looks = 80;
    constexpr int ClearLooks = 4;
    // Four clear looks in a row are needed, because another popup may open just after one closes.
    // Clear, clear, popup sets the count back to 0. Eighty looks of 0.7 seconds give up after 56
    // seconds of stepped time.
    for (int look = 0, clear = 0; look < Looks; ++look) {
        StepSeconds(0.7);
        const bool isClear = IsAt(SceneType::MainMenu) && !Find("AdPanel") &&
                             Resolve<Tarnwick::Popups::PopupManager>().ChainCount() == 0 &&
                             Resolve<Views::MainScreenData>().State() == MainScreenState::Default;
        clear = isClear ? clear + 1 : 0;
        if (clear == ClearLooks) return;
        if (!isClear) AnswerPopup();
    }
    throw Base::TimeoutException("The main screen does not come clear: " + Base::Join(" | ", VisibleTexts()));
}

void WholeGame::AnswerPopup() {
    // The leaderboard stays while a challenge waits, and one sent before a reconnect is never answered.
    for (const char* button : {"AdPanel/Close", "Collect/Claim", "Collect/Card0", "Gift/Card0", "Decline", "Claim",
                               "CancelChallenge", "Close"}) {
        if (Find(button)) return Tap(button);
    }
    if (FindText("Next")) return TapText("Next");
    // With nothing known to press, the tap goes close to the screen's edge, at 0.3 of its height:
    // 600 on a screen 2000 high.
    TapAt({20, Host().Screen().Height * 0.3f});
}

void WholeGame::TapPlay() {
    Tap("PlayButton");
    WaitForScene(SceneType::Game);
}

void WholeGame::ExpectTheMainScreenAsTheServerHasIt() {
    const MyUserData& user = Resolve<MyUserData>();
    EXPECT_EQ(user.UserId, PlayerId());
    EXPECT_EQ(user.Coins, Player().Coins);
    EXPECT_EQ(user.Stars, Player().Stars());
    EXPECT_EQ(user.AttackCount, Player().Attacks);
    EXPECT_EQ(user.RaidCount, Player().Raids);
    EXPECT_EQ(user.Start.Amount(), Player().Starts.Amount);
    // The server's last island is the current one, so the player must have at least one.
    EXPECT_EQ(user.CurrentIsland()->Decors, Player().Islands.back());

    // The counter waits for coins that are still in the air, and shortens millions.
    const auto showsTheCoins = [this] {
        const std::string shown = Get("Coins").GetInChildren<Engine::Text>().PlainText();
        // From a million up the label is not compared at all; below that it must show the exact
        // digits.
        return Player().Coins >= 1'000'000 || shown == std::to_string(Player().Coins);
    };
    WaitUntil(showsTheCoins, 5);
}

void WholeGame::LogRecords(const std::string& name) {
    for (int number = 0; number < RecordCount; ++number) {
        Resolve<Controllers::Analytics::KTrackData>().LogCount({.Counter = Base::Format("{0}{1}", name, number)});
    }
    StepFrames(3);
}

void WholeGame::WaitForRecords(const std::string& name) {
    constexpr int MostSeconds = 600;
    // The records are sought one after another, but the whole journal is searched for each, so
    // their order of arrival does not matter. A found record costs no step, and the limit is
    // shared: the 600th miss in all throws.
    for (int number = 0, seconds = 0; number < RecordCount;) {
        const auto deliversIt = [&](const LocalServer::HttpEntry& entry) {
            // Only an accepted request counts. The match is by substring, so one name in a test
            // must not be the ending of another.
            return entry.Status == 200 && Base::Contains(entry.Request.Body, Base::Format("{0}{1}", name, number));
        };
        if (std::ranges::any_of(Server().Journal().Http, deliversIt)) {
            ++number;
        } else if (++seconds < MostSeconds) {
            StepFrame(1);
        } else {
            std::string exchanges;
            for (const auto& [request, status] : Server().Journal().Http) {
                exchanges += Base::Format(" {0} {1};", request.Path, status);
            }
            throw Base::TimeoutException(Base::Format("The record {0}{1} never arrived:{2}", name, number, exchanges));
        }
    }
}

void WholeGame::StartServerOn(int httpPort) {
    // Every start uses the same data folder, so a revived server finds what the earlier one
    // stored. WaitForRecords needs the journal.
    StartServer({.DataDir = Path() / "server", .HttpPort = httpPort, .KeepsJournal = true});
}

void WholeGame::KillServer() {
    StopServer();
    // The port can be taken only after the server has let go of it.
    _portKeeper = KeepPort(_httpPort);
}

void WholeGame::ReviveServer() {
    // The server starts before the keeper closes, so the port is never free for others in between.
    // The exchange leaves -1 behind, which keeps the destructor from closing the descriptor twice.
    StartServerOn(_httpPort);
    close(std::exchange(_portKeeper, -1));
}

void WholeGame::KillAndRelaunch(const FolderChange& change) {
    // The client does end in good order, but in a folder that is left behind.
    Base::ThreadPool::WaitUntilIdle();
    const fs::path copy = Path() / Base::Format("client-{0}", ++_kills);
    // The copy is taken while the old client still runs, so whatever that client writes as it ends
    // does not reach the new one. The counter gives each copy a fresh folder: client-1, client-2
    // and so on.
    fs::copy(Host().DataPath(), copy, fs::copy_options::recursive);
    if (change) change(copy);
    Settings().Host.DataPath = copy;
    Launch();
}

std::string WholeGame::ConsoleText() {
    const std::lock_guard lock(_consoleMutex);
    return _consoleText;
}

std::string ReadAll(const fs::path& folder, std::string_view ending) {
    std::string content;
    std::error_code error;
    // The error code keeps the walk from throwing: a folder that is not there yields an empty
    // string, and an error while stepping ends the walk. The order of the files is unspecified.
    for (fs::recursive_directory_iterator file(folder, error); file != end(file); file.increment(error)) {
        if (file->is_regular_file(error) && file->path().string().ends_with(ending))
            content += Base::ReadFile(*file).value_or("");
    }
    return content;
}

}  // namespace Testing

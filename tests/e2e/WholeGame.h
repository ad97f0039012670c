#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/game/TableFixture.h"

namespace Testing {

/// The game as a person plays it, from any screen and by taps alone, against a server that keeps its players on disk.
class WholeGame : public testing::Test, private TempFolder, public TableFixture {
public:
    using SceneType = Skerrow::Game::SceneType;
    using FolderChange = std::function<void(const std::filesystem::path&)>;

    WholeGame();
    ~WholeGame() override;

    /// That scene is up, and the loading screen is gone.
    bool IsAt(SceneType scene);

    bool IsMyTurn();
    void WaitForMyTurn();
    /// Honest cards if there are any, and else a call or a pass; never a move that a hint would hold back.
    /// With the timer nearly out, a player waits for the server's pass instead.
    void MakeMove();
    /// Until the main screen is back. The table is compared with the server's before every move.
    void PlayToTheEnd();
    /// Collects what is offered and closes what is open, until the main screen has been clear for a while.
    void ClearMainScreen();
    /// From a clear main screen to the table.
    void TapPlay();
    void ExpectTheMainScreenAsTheServerHasIt();

    /// Hands a few records to tracking, and gives it the time to write them down.
    void LogRecords(const std::string& name);
    /// Until the server has them all.
    void WaitForRecords(const std::string& name);

    void KillServer();
    void ReviveServer();
    /// Launches again on the files as they are at this instant, after `change` has had its way with them.
    void KillAndRelaunch(const FolderChange& change = {});

    /// All that the client has written to its console.
    std::string ConsoleText();

private:
    void StartServerOn(int httpPort);
    void AnswerPopup();
    Cards CardsOfRank(int rank);
    void ThrowOnly(Cards cards, int rank);

    int _httpPort = 0;
    int _portKeeper = -1;
    int _kills = 0;
    std::mutex _consoleMutex;
    std::string _consoleText;
    Base::Subscription _console;
};

/// The content of every file under the folder whose name ends like that.
std::string ReadAll(const std::filesystem::path& folder, std::string_view ending);

}  // namespace Testing

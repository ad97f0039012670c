#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/model/app/AppStates.h"
#include "game/model/app/BuildInfo.h"
#include "localserver/TestControl.h"
#include "support/driver/Driver.h"

namespace LocalServer {
class Server;
struct ServerOptions;
}  // namespace LocalServer

namespace Testing {

class PolledSockets;

/// How the client is launched.
struct GameOptions {
    int Width = 540;
    int Height = 960;
    Skerrow::Game::BuildType Configuration = Skerrow::Game::BuildType::PROD;
    std::string LaunchUrl;
    /// The stored name of a returning player.
    std::string Nickname = "Robin";
    /// Replaces the scenes Game, MainMenu and Tutorial by ones that hold the model and no views.
    bool BareScenes = false;
    /// Uses the program's own sockets, which do not keep step with the frames.
    bool ThreadedSockets = false;
};

/// The real game, played by the driver against a local server in the same process. A run is the same every time:
/// chance is seeded, and network and pool catch up before each frame. A logged error that the test has not taken
/// with `TakeErrors` fails it.
///
///     struct ShopTest : testing::Test, Testing::GameFixture {};
///
///     TEST_F(ShopTest, ShowsTheCoins) {
///         StartAsReturningPlayer([](LocalServer::Player& player) { player.Coins = 500; });
///         Tap("Shop");
///         WaitUntil([&] { return FindText("500"); });
///     }
class GameFixture : public Driver {
public:
    using Arrangement = std::function<void(LocalServer::Player&)>;

    GameFixture();
    ~GameFixture() override;

    /// Read at each launch.
    GameOptions Options;

    /// Ends the client if it runs, and starts it on the same data folder without running a frame. Only the stand-ins
    /// of the SDKs exist by then, ready to be scripted: `Resolve<Platform::DesktopAdsSdk>()`.
    void Launch();
    /// The same for a player who has a nickname, and so no tutorial. `arrange` edits what the server knows of them.
    void LaunchAsReturningPlayer(Arrangement arrange = {});

    // These launch, and play up to the first screen.
    /// The tutorial's table, with the silent login done.
    void StartAsNewcomer(Arrangement arrange = {});
    /// The main screen.
    void StartAsReturningPlayer(Arrangement arrange = {});
    /// The screen that asks for a name, which a player who is past the tutorial and has none gets.
    void StartAtNameEntry();
    /// Quits as closing the window does, and launches again; follow it with `WaitForScene`.
    void Relaunch();

    /// From the main screen to a table against a bot, as its loading screen goes. Script the deal and the bot first.
    void StartBotGame();

    // Each of these throws, saying where the game stands, when it has waited in vain for that much game time.
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30,
                   std::source_location caller = std::source_location::current());
    /// Until that scene is up and the loading screen is gone.
    void WaitForScene(Skerrow::Game::SceneType scene, double timeoutSeconds = 30,
                      std::source_location caller = std::source_location::current());
    void WaitUntilConnected(double timeoutSeconds = 30, std::source_location caller = std::source_location::current());

    /// A service or bound view of any loaded scene, the newest first, or of the project.
    template <class T>
    T& Resolve() {
        for (Engine::Container* container : SceneContainers()) {
            if (T* found = container->TryResolve<T>()) return *found;
        }
        return Project().Resolve<T>();
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Resolve<Engine::SignalBus>().Fire(signal);
    }

    /// A list that gets a copy of each such signal from now on, until the client ends. Call it after a launch.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto fired = std::make_shared<std::vector<Signal>>();
        _records.push_back(fired);
        WhenSignalsExist([fired](Engine::SignalBus& bus) {
            return bus.Subscribe<Signal>([fired](const Signal& signal) { fired->push_back(signal); });
        });
        return *fired;
    }

    /// Arranges and inspects the server, which keeps a journal. Its neighbours attack only when told to.
    LocalServer::TestControl& Server();
    LocalServer::Script& Script() { return Server().Script(); }
    /// The server answers the next reward claim with an error, as it does a reward that it no longer holds.
    void RefuseNextRewardClaim();
    /// "http://127.0.0.1:PORT/".
    std::string ServerUrl() const;
    /// The port of the game socket, for a second player who speaks only the wire.
    int ServerGamePort() const;
    /// Lets the server answer what has arrived, without a frame of the client.
    void PollServer();
    /// The person who signed up last, even if a test has added others since.
    LocalServer::PlayerId PlayerId();
    /// What the server knows of that person.
    const LocalServer::Player& Player() { return Server().Get(PlayerId()); }

    /// What the console and the game's own log have had of errors since the last call.
    std::vector<std::string> TakeErrors();

protected:
    /// Until the next start nothing answers, and there is no `Server()`.
    void StopServer();
    void StartServer(const LocalServer::ServerOptions& options);

private:
    using Subscriber = std::function<Base::Subscription(Engine::SignalBus&)>;

    std::vector<Engine::Container*> SceneContainers() const;
    void WhenSignalsExist(Subscriber subscribe);
    void NoteErrorsInGameLog();
    void CatchUp();
    std::string DescribeState();

    std::unique_ptr<LocalServer::Server> _server;
    std::string _serverUrl;
    /// Outlasts a restart of the server on the same data.
    std::optional<LocalServer::PlayerId> _signedUp;
    std::unique_ptr<PolledSockets> _sockets;
    std::vector<std::shared_ptr<void>> _records;
    std::vector<Subscriber> _waitingSubscribers;
    Base::Owner _recording;
    std::set<std::string> _notedLogLines;
};

}  // namespace Testing

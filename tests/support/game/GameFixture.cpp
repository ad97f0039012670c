/*
 * Runs the client and a local server in one process and keeps them in step. Launch ends a running
 * client, starts a new one against the server's URL and, unless told otherwise, puts the polled
 * sockets in place; the Start methods then wait until a given scene is up. Waits step frames, and
 * before a frame CatchUp lets the pool, the server and the sockets do their work. Errors from the
 * game's log are passed to the console, and those not taken by the end fail the test.
 */
#include "support/game/GameFixture.h"

#include <algorithm>
#include <ranges>
#include <thread>

#include <gtest/gtest.h>
#include <wire/Request_generated.h>
#include <wire/Response_generated.h>

#include "app/SettingsFile.h"
#include "app/StartGame.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "engine/host/Console.h"
#include "engine/host/HttpPump.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/MyUserData.h"
#include "localserver/Server.h"
#include "support/game/BareScenes.h"
#include "support/game/PolledSockets.h"

namespace Testing {

using namespace Skerrow::Game;

namespace {

constexpr std::uint64_t Seed = 1;

DeploymentSettings SettingsFor(const GameOptions& options, const std::string& serverUrl) {
    DeploymentSettings settings = App::LoadSettings();
    settings.Configuration = options.Configuration;
    settings.ProductionWebUrl = settings.DevelopmentWebUrl = serverUrl + "api/";
    settings.ServiceUrl = serverUrl + "services/";
    settings.LogCollectorUrl = serverUrl + "logs";
    return settings;
}

void StoreNickname(Engine::Container& project, const std::string& nickname) {
    const auto& settings = project.Resolve<DeploymentSettings>();
    // The game's own GamePrefsManager works out the key, so the name is stored where the client
    // will look for it. The settings alone are enough to build these, so no frame has to run
    // first.
    const BuildData build(settings);
    const GameServerData servers(build, settings);
    const std::string key = GamePrefsManager(servers).GetPrefKey(SkerrowGamePref::UserNickname);
    Engine::Host::Current().Preferences().SetString(key, nickname);
}

}  // namespace

GameFixture::GameFixture() : _sockets(std::make_unique<PolledSockets>()) {
    StartServer({.KeepsJournal = true});
    Base::Random::SetSeed(Seed);
    // Warnings of signals without a handler are routine. Errors are still printed as they happen, so that a test that
    // crashes afterwards shows its cause, and they fail the test at the end.
    Engine::Console::SetMuted(true);
    BeforeFrame = [this] { CatchUp(); };
}

GameFixture::~GameFixture() {
    // The client ends while the server is still there, and what it logs on its way out counts too.
    NoteErrorsInGameLog();
    Restart();
    // Jobs still in the pool may log errors, so they finish before the errors are counted.
    Base::ThreadPool::WaitUntilIdle();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
    // The muting and the random seed are shared by the whole process, so both are put back for the
    // next test.
    Engine::Console::SetMuted(false);
    Base::Random::SetSeed(std::nullopt);
}

void GameFixture::Launch() {
    Settings().Width = Options.Width;
    Settings().Height = Options.Height;
    Settings().Host.ApplicationVersion = BuildInfo::Version();
    Settings().Host.LaunchUrl = Options.LaunchUrl;
    // The recordings hang on the old client's signal bus, so they are let go while it still
    // exists. Its log is read before the restart too.
    _recording.CutTies();
    NoteErrorsInGameLog();
    Restart();

    App::StartGame(World(), SettingsFor(Options, ServerUrl()));
    if (Options.BareScenes) RegisterBareScenes(World());
    if (!Options.ThreadedSockets) Project().Bind<Korvane::Core::Net::TransportFactoryBase>(*_sockets);
}

void GameFixture::LaunchAsReturningPlayer(Arrangement arrange) {
    if (arrange) Server().OnSignUp(std::move(arrange));
    Launch();
    // No frame has run since the launch, so the name is in place before the login begins.
    StoreNickname(Project(), Options.Nickname);
}

void GameFixture::StartAsNewcomer(Arrangement arrange) {
    if (arrange) Server().OnSignUp(std::move(arrange));
    Launch();
    WaitUntilConnected();
    WaitForScene(SceneType::Game);
}

void GameFixture::StartAsReturningPlayer(Arrangement arrange) {
    LaunchAsReturningPlayer(std::move(arrange));
    WaitForScene(SceneType::MainMenu);
}

void GameFixture::StartAtNameEntry() {
    // Only a stored name keeps the tutorial away, so it is taken back just before the login would begin.
    LaunchAsReturningPlayer();
    WaitUntil([this] { return Project().TryResolve<MyUserData>() != nullptr; });
    Resolve<MyUserData>().SetName("");
    Fire<ConnectionFlowStartSignal>();
    WaitForScene(SceneType::InitialScreen);
}

void GameFixture::Relaunch() {
    Host().RequestQuit();
    // This frame lets the client act on the request before Launch replaces it.
    StepFrame();
    Launch();
}

void GameFixture::StartBotGame() {
    Server().StartBotGame(PlayerId());
    WaitForScene(SceneType::Game);
}

void GameFixture::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds,
                            std::source_location caller) {
    // The condition is tested before the first frame and again after each one, so one that already
    // holds costs no frame, and one that comes true in the last frame still counts.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= timeoutSeconds) {
            throw Base::TimeoutException(
                Base::Format("{0}:{1}: waited in vain. {2}", caller.file_name(), caller.line(), DescribeState()));
        }
        StepFrame();
    }
}

void GameFixture::WaitForScene(SceneType scene, double timeoutSeconds, std::source_location caller) {
    const auto isUp = [&] {
        // The scene is looked for first, so the two services are resolved only once it exists.
        return World().FindScene(Base::EnumName(scene)) && !World().IsChangingScenes() &&
               Resolve<SceneData>().CurrentScene == scene && Resolve<LoadingData>().State() == LoadingState::NotLoading;
    };
    WaitUntil(isUp, timeoutSeconds, caller);
}

void GameFixture::WaitUntilConnected(double timeoutSeconds, std::source_location caller) {
    const auto isConnected = [&] {
        const auto* connection = Project().TryResolve<ConnectionData>();
        return connection && connection->State() == ConnectionState::Connected;
    };
    WaitUntil(isConnected, timeoutSeconds, caller);
}

LocalServer::TestControl& GameFixture::Server() {
    return _server->Control();
}

void GameFixture::RefuseNextRewardClaim() {
    namespace Wire = Skerrow::Network::Socket;
    Script().SocketFailures.push_back(
        {.RequestCode = static_cast<int>(Wire::Request::RequestDataType::ClaimRewardRequest),
         .ResponseCode = static_cast<int>(Wire::Response::ResponseDataType::ClaimRewardResponse),
         .Error = static_cast<int>(Wire::Response::ErrorType::ItemNotFound)});
}

std::string GameFixture::ServerUrl() const {
    // Kept apart from the server itself, so that a launch still has a URL after StopServer.
    return _serverUrl;
}

int GameFixture::ServerGamePort() const {
    return _server->GamePort();
}

void GameFixture::PollServer() {
    _server->Poll();
}

void GameFixture::StopServer() {
    _server.reset();
}

void GameFixture::StartServer(const LocalServer::ServerOptions& options) {
    // The new server is built before the old one is destroyed. Call StopServer first if the two
    // must not exist side by side.
    _server = std::make_unique<LocalServer::Server>(options);
    _serverUrl = _server->Url();
    Script().NeighboursAttack = false;
}

LocalServer::PlayerId GameFixture::PlayerId() {
    // If players 4 and 9 exist and 4 signed up last, 4 is remembered and returned, even when a
    // restarted server reports no latest sign-up. If 4 is no longer there, the last person in the
    // list, 9, is used.
    if (const auto latest = Server().LatestSignUp()) _signedUp = latest;
    const std::vector<LocalServer::PlayerId> people = Server().Players(LocalServer::Role::Person);
    if (people.empty()) throw Base::InvalidOperationException("Nobody has signed up yet");
    if (_signedUp && std::ranges::find(people, *_signedUp) != people.end()) return *_signedUp;
    return people.back();
}

std::vector<std::string> GameFixture::TakeErrors() {
    NoteErrorsInGameLog();
    return Driver::TakeErrors();
}

void GameFixture::NoteErrorsInGameLog() {
    Skerrow::Logging::Logger::Flush();
    const std::string log = Skerrow::Logging::Logger::ReadLogs();
    for (const std::string_view line : Base::Split(log, '\n')) {
        // The whole log is read each time, so the set keeps a line from being reported twice; two
        // errors with exactly the same text count as one.
        if (Base::Contains(line, " | E | ") && _notedLogLines.emplace(line).second) Engine::Console::Error(line);
    }
}

std::vector<Engine::Container*> GameFixture::SceneContainers() const {
    std::vector<Engine::Container*> containers;
    for (const auto& scene : World().Scenes() | std::views::reverse) containers.push_back(&scene->Container());
    return containers;
}

void GameFixture::WhenSignalsExist(Subscriber subscribe) {
    if (auto* bus = Project().TryResolve<Engine::SignalBus>()) return _recording.Keep(subscribe(*bus));
    _waitingSubscribers.push_back(std::move(subscribe));
}

void GameFixture::CatchUp() {
    // The list is emptied before the loop, because WhenSignalsExist adds to it again while there
    // is still no bus.
    for (Subscriber& subscribe : std::exchange(_waitingSubscribers, {})) WhenSignalsExist(std::move(subscribe));
    if (Options.ThreadedSockets) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    // Once each, so that a link that trickles stays slow.
    Base::ThreadPool::WaitUntilIdle();
    if (_server) _server->Poll();
    // What the sockets deliver can start new jobs in the pool, so it is waited for again and the
    // frame sees their results.
    if (_sockets->Poll()) Base::ThreadPool::WaitUntilIdle();

    // Loopback delivers within the call that sends; should it ever lag, a transfer gets real time to match.
    Host().Http().WaitForActivity(1);
}

std::string GameFixture::DescribeState() {
    std::vector<std::string> scenes;
    for (const auto& scene : World().Scenes()) scenes.push_back(scene->Name());
    std::string state = "Scenes: " + Base::Join(", ", scenes);
    // A wait can fail before these services exist, so what is not there is left out.
    if (const auto* loading = Project().TryResolve<LoadingData>()) state += "; " + Base::EnumName(loading->State());
    if (const auto* link = Project().TryResolve<ConnectionData>()) state += "; " + Base::EnumName(link->State());
    return state + "; texts: " + Base::Join(" | ", VisibleTexts());
}

}  // namespace Testing

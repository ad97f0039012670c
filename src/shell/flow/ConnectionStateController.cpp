/*
 * Drives the login from start to scene. Connect picks one of three routes: a silent login during a
 * tutorial, the initial screen for a player without a name, or a normal login behind the loading
 * screen. The outcome returns through signals: success ends the loading and picks the scene, a
 * lost connection goes straight back to Connect, and an error may schedule a retry. The retry
 * tween and the waiting flag are both cleared on success, so that neither starts another login.
 */
#include "shell/flow/ConnectionStateController.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/table/TableData.h"
#include "game/model/user/MyUserData.h"
#include "runtime/net/NetStatusBase.h"

namespace Skerrow::Game::Controllers {

ConnectionStateController::ConnectionStateController(Engine::SignalBus& signalBus, ConnectionData& connectionData,
                                                     SceneData& sceneData, LoadingData& loadingData,
                                                     const TutorialData& tutorialData,
                                                     const ReconnectData& reconnectData, MyUserData& userData,
                                                     IKorvanePackageProvider& packageProvider)
    : _signalBus(signalBus),
      _connectionData(connectionData),
      _sceneData(sceneData),
      _loadingData(loadingData),
      _tutorialData(tutorialData),
      _reconnectData(reconnectData),
      _userData(userData),
      _netStatus(packageProvider.NetStatus()) {
    // A scene switch drops every other request for the loading screen, and with ours the login that waits for it.
    Follow(sceneData.OnSceneChangeInitiated, [this] {
        // The flag is lowered before Connect runs, because Connect may raise it again for a new
        // wait.
        if (std::exchange(_isWaitingForCover, false)) Connect();
    });
}

void ConnectionStateController::Connect() {
    // The tutorial is tested before the name, so a nameless player in it is given a random name
    // instead of being sent to the initial screen.
    if (_tutorialData.State() != TutorialState::Inactive) {
        ConnectSilently();
    } else if (_userData.Name().empty()) {
        _sceneData.SwitchScene(SceneType::InitialScreen);
    } else {
        ConnectOnceCovered();
    }
}

void ConnectionStateController::ConnectSilently() {
    Logging::Logger::Info("Start silent connect flow during Tutorial!");
    if (_userData.Name().empty()) _userData.SetName(MyUserData::GenerateRandomNickname());
    _signalBus.Fire<SilentConnectSignal>();
}

void ConnectionStateController::ConnectOnceCovered() {
    Logging::Logger::Info("Start normal web auth flow!");
    // Raised before the request, so that a callback that runs at once can still lower it.
    _isWaitingForCover = true;
    _loadingData.BeginLoading(this, Guard([this] {
                                  _isWaitingForCover = false;
                                  _connectionData.SetState(ConnectionState::Connecting);
                              }));
}

void ConnectionStateController::RetryConnection() {
    // Offline, this schedules itself again, with no limit on the number of checks.
    const auto retry = [this] { _netStatus.IsOnline() ? Connect() : RetryConnection(); };
    _retryTween = Engine::Tweens::DelayedCall(LoginRetrySeconds, retry).Unscaled().Start(*this);
}

void ConnectionStateController::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) return OnConnected();
    if (signal.State != ConnectionState::NotConnected) return;

    // Requested without a callback: the loading screen just stays until OnConnected takes the
    // request back.
    _loadingData.BeginLoading(this);
    // Only a connection that had been up is renewed at once. After a failed login the state was
    // not Connected, and the retry is left to OnWebStateErrorSignal.
    if (signal.PreviousState == ConnectionState::Connected) Connect();
}

void ConnectionStateController::OnConnected() {
    // Another login on top of this one would never be answered.
    _retryTween.Kill();
    // Left raised, it would make the scene switch below start another login.
    _isWaitingForCover = false;

    if (_tutorialData.State() == TutorialState::Inactive) {
        // With reconnect data the player goes back to the table, otherwise to the main menu.
        // During a tutorial the scene is left alone.
        _sceneData.SwitchScene(_reconnectData.HasData ? SceneType::Game : SceneType::MainMenu);
    }
    _loadingData.EndLoading(this);
}

void ConnectionStateController::OnWebStateErrorSignal(const ConnectionErrorSignal& signal) {
    _connectionData.SetState(ConnectionState::NotConnected);
    // The name is all that a refused sign-up leaves behind; kept, it would be refused again at every start.
    if (signal.Error == ConnectionError::SignUpRefused) _userData.SetName("");
    // Only the first-time tutorial stops the retry. In its other active states a retry still goes
    // ahead, and Connect then takes the silent route.
    if (_tutorialData.State() == TutorialState::FirstTime) {
        Logging::Logger::Info("Tutorial is active, skip retry connection!");
    } else if (IsRetriedByItself(signal.Error)) {
        RetryConnection();
    }
}

}  // namespace Skerrow::Game::Controllers

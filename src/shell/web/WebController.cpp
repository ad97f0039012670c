#include "shell/web/WebController.h"

#include "engine/di/SignalBus.h"
#include "engine/host/Console.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/TutorialData.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/transport/TransportClientBase.h"
#include "shell/privacy/GDPRManager.h"
#include "shell/web/ClientErrorResponse.h"
#include "shell/web/SumologicUtils.h"

namespace Skerrow::Game::Controllers::Web {

WebController::WebController(CredentialData& credentialData, Engine::SignalBus& signalBus,
                             const TransportClientBase& transportClient, const MyUserData& userData,
                             IGDPRManager& gdprManager, IPrefsManager& prefsManager, TutorialData& tutorialData,
                             SumologicUtils& failureReports, const LoginHandlers& login,
                             const OneShotHandlers& oneShots)
    : _credentialData(credentialData),
      _signalBus(signalBus),
      _transportClient(transportClient),
      _userData(userData),
      _gdprManager(gdprManager),
      _prefsManager(prefsManager),
      _tutorialData(tutorialData),
      _failureReports(failureReports),
      _chain{&login.DeviceToken, &login.PlayerToken, &login.KorvaneConnection, &login.GameServer},
      _oneShots(oneShots) {}

void WebController::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connecting) Connect();
}

void WebController::Connect() {
    if (_login) return;
    if (_transportClient.IsConnected()) return ContinueWithSocketConnection();
    _login = Login{};
    ExecuteWebRequestChain();
}

void WebController::ExecuteWebRequestChain(std::size_t firstStep) {
    if (firstStep == _chain.size()) return OnChainSucceeded();

    _chain[firstStep]->PerformRequest().OnComplete(Guard([this, firstStep](const Base::Task<WebHandlingResult>& step) {
        // A task would drop the fault of a signal's handler without a word.
        Engine::LogFaults([&] {
            if (step.Result().ResultType == WebHandlingResultType::Failed) {
                return OnChainFailed(*_chain[firstStep], step.Result());
            }
            ExecuteWebRequestChain(firstStep + 1);
        });
    }));
}

void WebController::OnChainSucceeded() {
    _login.reset();
    ContinueWithSocketConnection();
    _signalBus.Fire<FriendInviteSignal>();
}

void WebController::ContinueWithSocketConnection() {
    _signalBus.Fire(AuthenticateRequestSignal{.Name = _userData.Name()});
}

namespace {

/// A refusal that asking again will not change, as opposed to one that says "not now".
bool IsLastingRefusal(int status) {
    using namespace HttpStatus;
    return status >= BadRequest && status < ServerError && status != RequestTimeout && status != TooManyRequests;
}

}  // namespace

void WebController::OnChainFailed(const LoginFlowHandler& step, const WebHandlingResult& failure) {
    switch (failure.Code) {
        case HttpStatus::ServiceUnavailable: return Fail(ConnectionError::Maintenance);
        case HttpStatus::Forbidden: return OnRefused(step, failure);
        case HttpStatus::Unauthorized:
            _credentialData.UserToken.Invalidate();
            if (std::exchange(_login->HasRenewedToken, true)) return Fail(ConnectionError::Other);
            return ExecuteWebRequestChain();
        default:
            // Asking again would only be refused again, every few seconds, as if the connection were lost.
            if (&step == _chain.front() && IsLastingRefusal(failure.Code)) return Fail(ConnectionError::SignUpRefused);
            return Fail(ConnectionError::Other);
    }
}

void WebController::OnRefused(const LoginFlowHandler& step, const WebHandlingResult& failure) {
    const auto refusal = ClientErrorResponse::From(AnswerOf(failure.Result));
    switch (refusal.code) {
        case ClientErrorResponse::PrivacyDeletion:
            if (std::exchange(_login->HasRenewedPlayer, true)) return Fail(ConnectionError::Other);
            Logging::Logger::Info("GDPR delete flow completed. Login with new user");
            return ClearPersistedUserDataAndConnectAgain();
        case ClientErrorResponse::PrivacyRestriction:
            // Only the login data says which pages explain a restriction; without them nothing would show.
            if (&step != _chain[LoginDataStep] || !refusal.HasPrivacyData) return Fail(ConnectionError::Other);
            Logging::Logger::Info("GDPR restriction");
            _login.reset();
            return _gdprManager.ProcessStarted();
        case ClientErrorResponse::UpdateRequired:
            Logging::Logger::Info("Force update required");
            return Fail(ConnectionError::ForceUpdate, refusal.moreInfo);
        default: return Fail(ConnectionError::Other);
    }
}

void WebController::ClearPersistedUserDataAndConnectAgain() {
    _credentialData.Clear();
    _prefsManager.ClearData();
    _tutorialData.SetState(TutorialState::FirstTime);
    ExecuteWebRequestChain();
}

void WebController::Fail(ConnectionError error, std::string additionalData) {
    _login.reset();
    _signalBus.Fire(ConnectionErrorSignal{.Error = error, .AdditionalData = std::move(additionalData)});
}

void WebController::OnNicknameChangeRequest(const NicknameChangeRequestSignal& signal) {
    _oneShots.ChangeNickname.PerformRequest(signal.Nickname);
}

void WebController::OnFeedback(const FeedbackSignal& signal) {
    _oneShots.Feedback.PerformRequest(signal.FeedbackForm);
}

void WebController::SendFacebookToken(const FacebookTokenSignal& signal) {
    _oneShots.FacebookToken.PerformRequest(signal);
}

void WebController::SendFriendDeeplinkRequest(const SendDeeplinkRequestSignal& signal) {
    _oneShots.FriendDeeplink.PerformRequest(signal.Label);
}

void WebController::SendFriendDeeplinkAdjustRequest(const SendDeeplinkAdjustRequestSignal& signal) {
    _oneShots.FriendDeeplinkAdjust.PerformRequest(signal.AdId);
}

void WebController::SendRemotePushPlayerId(const RemotePlayerIdSignal& signal) {
    _oneShots.RemotePushPlayerId.PerformRequest(signal.PlayerId);
}

void WebController::FirstAttemptConnectionFailedEvent(const FirstAttemptConnectionFailed& signal) {
    _failureReports.ReportSocket(signal);
}

}  // namespace Skerrow::Game::Controllers::Web

#pragma once

#include <array>

#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FirstAttemptConnectionFailed.h"
#include "game/model/signals/InviteSignals.h"
#include "game/protocol/Forward.h"
#include "shell/web/LoginHandlers.h"
#include "shell/web/OneShotHandlers.h"

namespace Skerrow::Game::Controllers::Web {

/// The game's door to the web API: it runs the login that comes before the socket, and the single requests.
class WebController : private Base::Owner {
public:
    WebController(CredentialData& credentialData, Engine::SignalBus& signalBus,
                  const TransportClientBase& transportClient, const MyUserData& userData, IGDPRManager& gdprManager,
                  IPrefsManager& prefsManager, TutorialData& tutorialData, SumologicUtils& failureReports,
                  const LoginHandlers& login, const OneShotHandlers& oneShots);

    /// Does nothing while a login runs: two at once would create two players and mix their tokens.
    void Connect();
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);
    void OnSilentConnectRequired() { Connect(); }

    void OnNicknameChangeRequest(const NicknameChangeRequestSignal& signal);
    void OnFeedback(const FeedbackSignal& signal);
    void SendFacebookToken(const FacebookTokenSignal& signal);
    void SendFriendDeeplinkRequest(const SendDeeplinkRequestSignal& signal);
    void SendFriendDeeplinkAdjustRequest(const SendDeeplinkAdjustRequestSignal& signal);
    void SendRemotePushPlayerId(const RemotePlayerIdSignal& signal);
    void FirstAttemptConnectionFailedEvent(const FirstAttemptConnectionFailed& signal);

private:
    /// A login starts over at most once for each reason, so that a stubborn server cannot keep it spinning.
    struct Login {
        bool HasRenewedToken = false;
        bool HasRenewedPlayer = false;
    };

    static constexpr std::size_t LoginDataStep = 2;

    void ExecuteWebRequestChain(std::size_t firstStep = 0);
    void OnChainSucceeded();
    void OnChainFailed(const LoginFlowHandler& step, const WebHandlingResult& failure);
    void OnRefused(const LoginFlowHandler& step, const WebHandlingResult& failure);
    void ClearPersistedUserDataAndConnectAgain();
    void ContinueWithSocketConnection();
    void Fail(ConnectionError error, std::string additionalData = {});

    CredentialData& _credentialData;
    Engine::SignalBus& _signalBus;
    const TransportClientBase& _transportClient;
    const MyUserData& _userData;
    IGDPRManager& _gdprManager;
    IPrefsManager& _prefsManager;
    TutorialData& _tutorialData;
    SumologicUtils& _failureReports;
    const std::array<LoginFlowHandler*, 4> _chain;
    const OneShotHandlers _oneShots;
    /// None while no login runs.
    std::optional<Login> _login;
};

}  // namespace Skerrow::Game::Controllers::Web

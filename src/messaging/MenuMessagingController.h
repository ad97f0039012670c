/*
 * Declares a controller with one method per request that the player can make outside a running
 * card game, built on the sending and routing of MessagingController. The On methods return
 * nothing, so a caller cannot learn from them whether a request went out. Authenticate does return
 * a result, and SocketConnectionController closes the connection when it is false.
 */
#pragma once

#include <string>

#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "messaging/MessagingController.h"

namespace Skerrow::Game::Controllers::Network::Socket {

struct MenuDispatchTable;

/// Carries the login, matchmaking and all traffic of the island game, for the whole run.
class MenuMessagingController : public MessagingController {
public:
    MenuMessagingController(SkerrowTransportClient& transportClient, SkerrowMessageProxy& messageProxy,
                            const MenuDispatchTable& table, CredentialData& credentialData);

    /// False, with nothing sent, when the player's token has expired.
    bool Authenticate(const std::string& name);

    void OnMatchmaking(const MatchmakingSignal& signal);
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    // Sends nothing for a reward of type GameEnd.
    void OnRewardClaimRequest(const RewardClaimRequestSignal& signal);
    void OnAttackRequest();
    void OnRaidRequest();
    void OnActiveRevengeListRequest();
    void OnRevengeRequest(const RevengeRequestSignal& signal);
    void OnNewsRequest();
    void OnMerrinsGiftClaimRequest();
    void OnLeaderboardRequest();
    void OnFacebookStatusLoginRequest();
    void OnFacebookStatusLogoutRequest();
    void OnChallengeRequest(const SendChallengeRequestSignal& signal);
    void OnChallengeCancelRequest();
    void OnChallengeInvitationAnswer(const ChallengeInvitationAnswerSignal& signal);
    void OnRewardedAdRequest(const RewardedAdRequestSignal& signal);

private:
    // Held by reference, so it must outlive this controller. The token is read from it anew at
    // each Authenticate, so a renewed one is picked up without further steps.
    CredentialData& _credentialData;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket

/*
 * Translates what the player asks for in the menus and the island game into requests for the
 * server. Some methods first look at the state or type in their signal and send nothing unless it
 * calls for a request. No method waits for a reply: incoming messages go to the handlers in the
 * dispatch table that the constructor passes to the base class. Authenticate differs from the rest
 * in that it reports back to its caller.
 */
#include "messaging/MenuMessagingController.h"

#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/Island.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/social/RevengeEntry.h"
#include "game/model/user/CredentialData.h"
#include "game/protocol/messages/RequestHelper.h"
#include "messaging/DispatchTables.h"

namespace Skerrow::Game::Controllers::Network::Socket {

using namespace RequestHelper;

MenuMessagingController::MenuMessagingController(SkerrowTransportClient& transportClient,
                                                 SkerrowMessageProxy& messageProxy, const MenuDispatchTable& table,
                                                 CredentialData& credentialData)
    : MessagingController(transportClient, messageProxy, table), _credentialData(credentialData) {}

bool MenuMessagingController::Authenticate(const std::string& name) {
    const std::optional<std::string> token = _credentialData.UserToken.TryGet();
    if (token) Send(CreateAuthenticateRequest(name, *token));
    // The result speaks only of the token. With a token at hand it is true even if Send dropped
    // the request because the connection had gone.
    return token.has_value();
}

void MenuMessagingController::OnMatchmaking(const MatchmakingSignal& signal) {
    // Only the Request state is meant for the server; a signal in another state passes without
    // effect. Below, a type other than Enter counts as leaving.
    if (signal.SignalState != MatchmakingSignal::State::Request) return;
    const bool enters = signal.SignalType == MatchmakingSignal::Type::Enter;
    Send(enters ? CreateJoinMatchMakingRequest() : CreateLeaveMatchMakingRequest());
}

void MenuMessagingController::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlow& flow = *signal.ConstructionFlow;
    // The signal comes with each change of the flow's state, but the request must go out once, at
    // the step where the flow waits for the server's confirmation.
    if (flow.FlowState() != ConstructionFlowState::WaitingForConfirmation) return;
    // A repair names just the island and the decor. The selected skin is read and sent only for a
    // construction.
    Send(flow.IsRepair ? CreateRepairRequest(flow.Island->Id, flow.DecorIndex)
                       : CreateConstructRequest(flow.Island->Id, flow.DecorIndex, flow.SkinSelection()));
}

void MenuMessagingController::OnRewardClaimRequest(const RewardClaimRequestSignal& signal) {
    // What a loser is shown was never granted, so there is nothing to claim.
    if (signal.PendingReward->Type != PendingRewardType::GameEnd) Send(CreateClaimRewardRequest());
}

void MenuMessagingController::OnRevengeRequest(const RevengeRequestSignal& signal) {
    // The server gets the id of the user in the entry, not the entry itself, so both pointers must
    // be set.
    Send(CreateRevengeRequest(signal.RevengeEntry->User->Id));
}

void MenuMessagingController::OnChallengeRequest(const SendChallengeRequestSignal& signal) {
    Send(CreateChallengeRequest(signal.Challenge->To.UserId));
}

void MenuMessagingController::OnChallengeInvitationAnswer(const ChallengeInvitationAnswerSignal& signal) {
    const bool accepted = signal.Type == ChallengeAnswerType::Accept;
    // The answer goes back to the challenger, hence From, whereas OnChallengeRequest addresses To.
    // An answer other than Accept is sent as a refusal.
    Send(CreateChallengeInvitationAnswerRequest(signal.Challenge->From.UserId, accepted));
}

void MenuMessagingController::OnRewardedAdRequest(const RewardedAdRequestSignal& signal) {
    // Energy is the one ad type that leads to a request here; for another type nothing is sent.
    if (signal.AdRewardType == SkerrowAdType::Energy) Send(CreateRewardedAdRequest(AdRewardType::energyOffer));
}

void MenuMessagingController::OnAttackRequest() {
    Send(CreateAttackRequest());
}

void MenuMessagingController::OnRaidRequest() {
    Send(CreateRaidRequest());
}

void MenuMessagingController::OnActiveRevengeListRequest() {
    Send(CreateActiveRevengeRequest());
}

void MenuMessagingController::OnNewsRequest() {
    Send(CreateNewsRequest());
}

void MenuMessagingController::OnMerrinsGiftClaimRequest() {
    Send(CreateMerrinsGiftClaimRequest());
}

void MenuMessagingController::OnLeaderboardRequest() {
    Send(CreateLeaderboardRequest());
}

void MenuMessagingController::OnFacebookStatusLoginRequest() {
    Send(CreateFacebookStatusRequest(FacebookAccountAction::login));
}

void MenuMessagingController::OnFacebookStatusLogoutRequest() {
    Send(CreateFacebookStatusRequest(FacebookAccountAction::logout));
}

void MenuMessagingController::OnChallengeCancelRequest() {
    Send(CreateChallengeCancelRequest());
}

}  // namespace Skerrow::Game::Controllers::Network::Socket

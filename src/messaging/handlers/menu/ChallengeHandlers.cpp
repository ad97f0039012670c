/*
 * Feeds challenge messages into the challenge manager. An invitation becomes a new challenge,
 * while an answer or a withdrawal is matched to a challenge that the manager already holds, as the
 * handlers take no id from those messages.
 */
#include "messaging/handlers/menu/ChallengeHandlers.h"

#include "base/Clock.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

void ConfirmOpenChallenge(ChallengeManager& manager, ChallengeAnswerType answer) {
    // A received invitation takes precedence; only without one does the answer apply to the
    // challenge that the player last requested.
    const ChallengePtr& received = manager.CurrentReceivedChallengeInvitation;
    manager.ReceiveChallengeInvitationAnswerConfirmation(received ? received : manager.LastRequestedChallenge, answer);
}

}  // namespace

void ChallengeInvitationHandler::HandleValue(const Wire::ChallengeInvitationResponse& response) {
    // Qualified, because UserData alone names the inherited member here.
    const Models::UserData from(response.uid(), Wire::ReadText(response.name()),
                                response.facebook_id() > 0 ? Base::ToString(response.facebook_id()) : "");
    Log("FromName:{0} FromId:{1} FromFbid:{2}", from.Name(), from.UserId, response.facebook_id());
    // The server sends a duration in seconds, so 30 means half a minute after the message is
    // handled, by the local clock.
    const Base::DateTime expiry = Base::Clock::Now() + Base::TimeSpan::FromSeconds(response.expiry());
    _challengeManager.ReceiveChallenge(std::make_shared<Challenge>(from, UserData, expiry));
}

void ChallengeInvitationAnswerHandler::HandleValue(const Wire::ChallengeInvitationAnswerResponse& response) {
    ConfirmOpenChallenge(_challengeManager, static_cast<ChallengeAnswerType>(response.answer()));
}

void ChallengeCancelHandler::HandleValue(const Wire::ChallengeCancelResponse&) {
    // A withdrawal is confirmed in the same way as a refusal.
    ConfirmOpenChallenge(_challengeManager, ChallengeAnswerType::Reject);
}

void ChallengeHandler::HandleNoValue(const Response& response) {
    // The server has no code for a friend without starts: it is the failure that names no error.
    if (response.Error() == Wire::ErrorType::None)
        _challengeManager.FailChallengeRequest(ChallengeFailReason::LowEnergy);
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

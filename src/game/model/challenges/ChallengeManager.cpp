/*
 * Keeps at most one received invitation and one sent challenge, and reports each step through
 * events for others to act on. Answering an invitation only announces an attempt; the later
 * confirmation raises the final event and releases the invitation. A timeout takes that same
 * confirmation path, without an attempt first.
 */
#include "game/model/challenges/ChallengeManager.h"

#include "base/Clock.h"

namespace Skerrow::Game::Models::Challenges {

void ChallengeManager::ReceiveChallenge(ChallengePtr challenge) {
    // A newer invitation replaces the held one, and no event is raised for the old one.
    CurrentReceivedChallengeInvitation = challenge;
    ChallengeInvitationReceived.Raise(challenge);
}

void ChallengeManager::RespondToReceivedChallengeInvitation(ChallengePtr challenge, ChallengeAnswerType answer) {
    const ChallengePtr invitation = CurrentReceivedChallengeInvitation;
    if (challenge && challenge->Equals(invitation)) ChallengeInvitationAnswerAttempted.Raise(invitation, answer);
}

void ChallengeManager::ReceiveChallengeInvitationAnswerConfirmation(ChallengePtr challenge,
                                                                    ChallengeAnswerType answer) {
    if (!challenge) return;
    if (challenge->Equals(CurrentReceivedChallengeInvitation)) {
        ChallengeInvitationAnswerConfirmed.Raise(challenge, answer);
        // Released after the event, so that handlers can still find the invitation here while they
        // run.
        CurrentReceivedChallengeInvitation.reset();
    } else if (challenge->Equals(LastRequestedChallenge)) {
        ChallengeInvitationAnswerConfirmed.Raise(challenge, answer);
    }
}

void ChallengeManager::RequestChallenge(ChallengePtr challenge) {
    // With an invitation from A to B pending, a request from B to A matches in reverse and becomes
    // an Accept.
    if (challenge->EqualsReverse(CurrentReceivedChallengeInvitation)) {
        RespondToReceivedChallengeInvitation(CurrentReceivedChallengeInvitation, ChallengeAnswerType::Accept);
        return;
    }
    LastRequestedChallenge = challenge;
    ChallengeRequested.Raise(challenge);
}

void ChallengeManager::FailChallengeRequest(ChallengeFailReason reason) {
    const ChallengePtr requested = LastRequestedChallenge;
    ChallengeFailed.Raise(requested, reason);
}

void ChallengeManager::RequestCancelChallenge() {
    const ChallengePtr requested = LastRequestedChallenge;
    ChallengeCancelAttempted.Raise(requested);
}

void ChallengeManager::Tick() {
    const ChallengePtr invitation = CurrentReceivedChallengeInvitation;
    if (invitation && Base::Clock::Now() > invitation->ExpiryDate) {
        ReceiveChallengeInvitationAnswerConfirmation(invitation, ChallengeAnswerType::Timeout);
    }
}

}  // namespace Skerrow::Game::Models::Challenges

#pragma once

#include "base/Event.h"
#include "game/model/challenges/Challenge.h"

namespace Skerrow::Game::Models::Challenges {

/// Tracks the one invitation that the player has received and the last challenge that the player has sent.
class ChallengeManager {
public:
    Base::Event<ChallengePtr> ChallengeInvitationReceived;
    Base::Event<ChallengePtr, ChallengeAnswerType> ChallengeInvitationAnswerAttempted;
    Base::Event<ChallengePtr, ChallengeAnswerType> ChallengeInvitationAnswerConfirmed;
    Base::Event<ChallengePtr> ChallengeRequested;
    /// These two carry LastRequestedChallenge, which may be null.
    Base::Event<ChallengePtr, ChallengeFailReason> ChallengeFailed;
    Base::Event<ChallengePtr> ChallengeCancelAttempted;

    ChallengePtr CurrentReceivedChallengeInvitation;
    ChallengePtr LastRequestedChallenge;

    void ReceiveChallenge(ChallengePtr challenge);

    /// Both ignore a challenge that is null or not held.
    void RespondToReceivedChallengeInvitation(ChallengePtr challenge, ChallengeAnswerType answer);
    void ReceiveChallengeInvitationAnswerConfirmation(ChallengePtr challenge, ChallengeAnswerType answer);

    /// Challenging a friend whose own invitation is pending accepts that invitation instead.
    void RequestChallenge(ChallengePtr challenge);
    void FailChallengeRequest(ChallengeFailReason reason);
    void RequestCancelChallenge();

    /// Times the received invitation out.
    void Tick();
};

}  // namespace Skerrow::Game::Models::Challenges

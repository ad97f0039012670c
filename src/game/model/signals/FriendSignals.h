/*
 * Describes leaderboard updates and the steps of a challenge between friends as plain data. The
 * invitation, its answer, the confirmation and the request to send pass the challenge itself,
 * while the request to cancel carries nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"
#include "game/model/challenges/Challenge.h"

// The leaderboard and challenges between friends.

namespace Skerrow::Game::Models::Signals {

struct LeaderboardRequestSignal {};

struct LeaderboardResponseSignal {
    int OnlineFriendCount = 0;
    // A reference, so the data must outlive the signal and any copy of it. The Models:: prefix has
    // to stay, because the member takes its type's own name and an unqualified use would change
    // meaning inside the struct.
    Models::LeaderboardData& LeaderboardData;
};

struct FriendStatusChangeSignal {
    /// The number of a LeaderboardEntry::FriendStatus.
    int Status = 0;
    int OnlineCount = 0;
    std::int64_t Uid = 0;
};

struct OnlineFriendCountSignal {
    int Count = 0;
};

struct ChallengeInvitationReceivedSignal {
    ChallengePtr Challenge;
};

struct ChallengeInvitationAnswerSignal {
    ChallengePtr Challenge;
    // Accept is the default, so a sender that means any other answer has to set this field.
    ChallengeAnswerType Type = ChallengeAnswerType::Accept;
};

struct ChallengeInvitationAnswerConfirmedSignal {
    ChallengePtr Challenge;
    ChallengeAnswerType Type = ChallengeAnswerType::Accept;
};

struct SendChallengeRequestSignal {
    ChallengePtr Challenge;
};

struct SendChallengeCancelRequestSignal {};

struct ChallengeInvitationErrorSignal {
    Models::ChallengeFailReason ChallengeFailReason = Models::ChallengeFailReason::LowEnergy;
};

struct ChallengeInvitationErrorToMessageViewSignal {
    ChallengeFailReason FailReason = ChallengeFailReason::LowEnergy;
    Models::UserData UserData;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(ChallengeAction, Accept, Cancel, Timeout, No_Start, No_Start_Opponent, Send);

struct ChallengeKtrackSignal {
    ChallengeAction Action = ChallengeAction::Accept;
    /// The other player's user id, whoever sent the challenge.
    std::string SenderId;
};

}  // namespace Skerrow::Game::Views::Signals

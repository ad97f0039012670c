#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models::Challenges {

NAMED_ENUM(ChallengeAnswerType, Accept, Reject, Timeout);

NAMED_ENUM(ChallengeFailReason, LowEnergy);

/// One friend's invitation to another to play a game.
struct Challenge {
    Challenge(const UserData& from, const UserData& to, Base::DateTime expiryDate = Base::DateTime::Max())
        : From(from), To(to), ExpiryDate(expiryDate) {}

    UserData From;
    UserData To;
    Base::DateTime ExpiryDate;

    /// Compares the two user ids only; false for null.
    bool Equals(const ChallengePtr& other) const {
        return other && From.UserId == other->From.UserId && To.UserId == other->To.UserId;
    }

    bool EqualsReverse(const ChallengePtr& other) const {
        return other && From.UserId == other->To.UserId && To.UserId == other->From.UserId;
    }
};

}  // namespace Skerrow::Game::Models::Challenges

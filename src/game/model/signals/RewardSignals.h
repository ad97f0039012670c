/*
 * Describes a pending reward as it is gained, claimed and confirmed, and the steps of the timed
 * gift. The gift's claim request is empty, so its response brings the reward by value.
 */
#pragma once

#include "game/model/ads/AdTypes.h"
#include "game/model/rewards/RewardEntry.h"

// Pending rewards, the timed gift and rewarded ads.

namespace Skerrow::Game::Models::Signals {

struct RewardGainSignal {
    PendingRewardPtr PendingReward;
};

struct RewardClaimRequestSignal {
    PendingRewardPtr PendingReward;
};

struct RewardClaimConfirmedSignal {
    PendingRewardPtr PendingReward;
};

struct RewardedAdRequestSignal {
    // Energy is the default, so a request for another ad type must set this field.
    SkerrowAdType AdRewardType = SkerrowAdType::Energy;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

struct MerrinsGiftInitiateSignal {};

struct MerrinsGiftClaimRequestSignal {};

struct MerrinsGiftClaimResponseSignal {
    RewardEntry ClaimedReward;
};

}  // namespace Skerrow::Game::Views::Signals

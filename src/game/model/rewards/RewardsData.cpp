#include "game/model/rewards/RewardsData.h"

#include <algorithm>

#include "engine/di/SignalBus.h"

namespace Skerrow::Game::Models::Data {

void RewardsData::AddReward(PendingRewardPtr reward) {
    if (HasReward(reward->Type)) return;
    if (_freeSlots.empty()) {
        _unclaimedRewards.push_back(reward);
    } else {
        _unclaimedRewards[_freeSlots.back()] = reward;
        _freeSlots.pop_back();
    }
    _signalBus.Fire(RewardGainSignal{reward});
}

PendingRewardPtr RewardsData::TryGetReward(PendingRewardType type) const {
    return TryGetReward([type](PendingRewardType held) { return held == type; });
}

PendingRewardPtr RewardsData::TryGetReward(const std::function<bool(PendingRewardType)>& predicate) const {
    for (const PendingRewardPtr& reward : _unclaimedRewards) {
        if (reward && predicate(reward->Type)) return reward;
    }
    return nullptr;
}

PendingRewardPtr RewardsData::GetFirstReward() const {
    return TryGetReward([](PendingRewardType) { return true; });
}

void RewardsData::ClaimReward(PendingRewardType type) {
    if (const PendingRewardPtr reward = TryGetReward(type)) _signalBus.Fire(RewardClaimRequestSignal{reward});
}

void RewardsData::OnClaimRewardConfirmed(const RewardClaimConfirmedSignal& signal) {
    const PendingRewardPtr held = signal.PendingReward ? TryGetReward(signal.PendingReward->Type) : nullptr;
    if (!held) return;
    const auto slot = std::ranges::find(_unclaimedRewards, held);
    slot->reset();
    _freeSlots.push_back(static_cast<std::size_t>(slot - _unclaimedRewards.begin()));
}

}  // namespace Skerrow::Game::Models::Data

#pragma once

#include <functional>
#include <vector>

#include "game/model/rewards/PendingReward.h"
#include "game/model/signals/RewardSignals.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Models::Data {

/// The unclaimed rewards, at most one bundle of each kind. Look-ups give null when there is none.
class RewardsData {
public:
    explicit RewardsData(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    /// Drops the bundle when one of its kind is already held.
    void AddReward(PendingRewardPtr reward);

    PendingRewardPtr TryGetReward(PendingRewardType type) const;
    PendingRewardPtr TryGetReward(const std::function<bool(PendingRewardType)>& predicate) const;
    PendingRewardPtr GetFirstReward() const;
    bool HasReward(PendingRewardType type) const { return TryGetReward(type) != nullptr; }

    /// Asks the server; the bundle is held until the claim is confirmed.
    void ClaimReward(PendingRewardType type);
    void OnClaimRewardConfirmed(const RewardClaimConfirmedSignal& signal);

private:
    Engine::SignalBus& _signalBus;
    // Rewards are offered in slot order. A claim leaves a null slot, and the one freed last is filled first.
    std::vector<PendingRewardPtr> _unclaimedRewards;
    std::vector<std::size_t> _freeSlots;
};

}  // namespace Skerrow::Game::Models::Data

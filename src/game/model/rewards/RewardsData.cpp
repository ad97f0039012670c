/*
 * Keeps the unclaimed bundles and pairs the server's answers with the claims asked for.
 * ClaimReward queues a claim and signals the request, an answer or refusal takes the oldest claim
 * off the queue, and a confirmation drops the bundle. The answer must be counted before its
 * confirmation is handled, because a claim is repeated only when the queue is empty.
 */
#include "game/model/rewards/RewardsData.h"

#include <algorithm>

#include "engine/di/SignalBus.h"

namespace Skerrow::Game::Models::Data {

void RewardsData::AddReward(PendingRewardPtr reward) {
    // A dropped bundle fires no gain signal either.
    if (HasReward(reward->Type)) return;
    _unclaimedRewards.push_back(reward);
    _signalBus.Fire(RewardGainSignal{reward});
}

PendingRewardPtr RewardsData::TryGetReward(PendingRewardType type) const {
    return TryGetReward([type](PendingRewardType held) { return held == type; });
}

PendingRewardPtr RewardsData::TryGetReward(const std::function<bool(PendingRewardType)>& predicate) const {
    const auto found = std::ranges::find_if(_unclaimedRewards, predicate, &PendingReward::Type);
    return found == _unclaimedRewards.end() ? nullptr : *found;
}

PendingRewardPtr RewardsData::GetFirstReward() const {
    return _unclaimedRewards.empty() ? nullptr : _unclaimedRewards.front();
}

PendingRewardPtr RewardsData::GetFirstServerReward() const {
    return TryGetReward([](PendingRewardType type) { return type != PendingRewardType::GameEnd; });
}

void RewardsData::ClaimReward(PendingRewardType type) {
    const PendingRewardPtr reward = TryGetReward(type);
    if (!reward) return;
    // A GameEnd bundle stays out of the queue, where it would be paired with the answer to another
    // claim.
    if (type != PendingRewardType::GameEnd) {
        _wantedClaim = reward;
        _claimsInFlight.push_back(reward);
    }
    _signalBus.Fire(RewardClaimRequestSignal{reward});
}

void RewardsData::OnClaimRewardConfirmed(const RewardClaimConfirmedSignal& signal) {
    if (!signal.PendingReward) return;
    const PendingRewardType type = signal.PendingReward->Type;
    std::erase_if(_unclaimedRewards, [type](const PendingRewardPtr& held) { return held->Type == type; });
    if (type == PendingRewardType::GameEnd) return;

    if (_wantedClaim && _wantedClaim->Type == type) _wantedClaim = nullptr;
    // The server has handed out an older reward than the one asked for, which is still to come.
    if (_wantedClaim && _claimsInFlight.empty() && TryGetReward(_wantedClaim->Type) == _wantedClaim) {
        // Say Attack came before ThemeReward and ThemeReward was asked for: the server confirms
        // Attack, ThemeReward is still wanted, and it is claimed again here. The pointer
        // comparison ensures that the wanted bundle itself is still held, not a later one of its
        // kind.
        ClaimReward(_wantedClaim->Type);
    }
}

void RewardsData::OnClaimAnswered() {
    if (!_claimsInFlight.empty()) _claimsInFlight.pop_front();
}

void RewardsData::OnClaimRefused() {
    if (_claimsInFlight.empty()) return;
    // This copy of the pointer keeps the bundle alive while listeners run, even if they cause it
    // to be dropped from the list.
    const PendingRewardPtr refused = _claimsInFlight.front();
    _claimsInFlight.pop_front();
    ClaimRefused.Raise(*refused);
}

void RewardsData::KeepOnlyServerReward(std::optional<PendingRewardType> kept) {
    // An empty kept equals no type, so then only a GameEnd bundle stays.
    std::erase_if(_unclaimedRewards, [kept](const PendingRewardPtr& held) {
        return held->Type != PendingRewardType::GameEnd && held->Type != kept;
    });
    // Old claims left in the queue would be paired with the answers to new ones.
    _wantedClaim = nullptr;
    _claimsInFlight.clear();
}

}  // namespace Skerrow::Game::Models::Data

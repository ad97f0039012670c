#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/signals/RewardSignals.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Models::Data {

/// The unclaimed rewards, at most one bundle of each kind. Look-ups give null when there is none.
///
/// A claim names no reward: the server hands out the oldest that it holds. So the bundles are kept in the order in
/// which they came, as the server keeps them, and a claim for a younger one is asked again until it is reached.
class RewardsData {
public:
    explicit RewardsData(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    /// Drops the bundle when one of its kind is already held.
    void AddReward(PendingRewardPtr reward);

    PendingRewardPtr TryGetReward(PendingRewardType type) const;
    PendingRewardPtr TryGetReward(const std::function<bool(PendingRewardType)>& predicate) const;
    PendingRewardPtr GetFirstReward() const;
    /// The oldest bundle that the server holds too: a lost game's is only shown, never granted.
    PendingRewardPtr GetFirstServerReward() const;
    bool HasReward(PendingRewardType type) const { return TryGetReward(type) != nullptr; }

    /// Asks the server; the bundle is held until the claim is confirmed.
    void ClaimReward(PendingRewardType type);
    void OnClaimRewardConfirmed(const RewardClaimConfirmedSignal& signal);
    /// The server has answered a claim, whether or not the answer finds a bundle here to confirm.
    void OnClaimAnswered();
    /// The server has refused a claim. It counts as answered, but nothing is asked again on its account: the bundle
    /// stays held for the player to claim once more.
    void OnClaimRefused();

    /// The bundle whose claim was refused, after the refusal has been counted. The answers come in the order of the
    /// claims, so a refusal that answers no claim names none and is not raised.
    Base::Event<const PendingReward&> ClaimRefused;

    /// A login reports the one reward that the server still holds, of the given kind, and pays out the rest. The
    /// others are dropped, but for a lost game's, and the claims asked for on the old connection are forgotten.
    void KeepOnlyServerReward(std::optional<PendingRewardType> kept);

private:
    Engine::SignalBus& _signalBus;
    std::vector<PendingRewardPtr> _unclaimedRewards;
    /// The bundle that the player last asked for, and those of the claims still unanswered, oldest first.
    PendingRewardPtr _wantedClaim;
    std::deque<PendingRewardPtr> _claimsInFlight;
};

}  // namespace Skerrow::Game::Models::Data

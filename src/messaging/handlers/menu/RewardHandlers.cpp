/*
 * Takes in the answers to claimed rewards, the timed gift and watched ads, and tells the menu what
 * was gained. A claim's answer updates the player and the claim's state, then confirms the first
 * server reward held, if there is one. A gift's answer replaces the gift in the model and
 * announces the old one. Ad rewards add to the starts.
 */
#include "messaging/handlers/menu/RewardHandlers.h"

#include "engine/di/SignalBus.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

void ClaimRewardHandler::HandleValue(const Wire::ClaimRewardResponse& response) {
    UpdateUserData(response.user_info());
    // An answered claim is settled by this call, and one without a value by OnClaimRefused.
    RewardsData.OnClaimAnswered();
    // The answer names no reward: the server has handed out the oldest that it held.
    if (const PendingRewardPtr reward = RewardsData.GetFirstServerReward()) {
        SignalBus.Fire(RewardClaimConfirmedSignal{.PendingReward = reward});
    }
}

void ClaimRewardHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    RewardsData.OnClaimRefused();
}

void MerrinsGiftHandler::HandleValue(const Wire::ClaimMerrinsGiftResponse& response) {
    if (!response.next()) return;
    // Copied before UpdateGift puts the next gift in its place, as the signal must name the reward
    // just claimed and not the coming one.
    const RewardEntry claimed = UserData.MerrinsGift.Reward;
    UpdateGift(response.next());
    UpdateUserData(response.user());
    SignalBus.Fire(MerrinsGiftClaimResponseSignal{.ClaimedReward = claimed});
}

void RewardedAdHandler::HandleValue(const Wire::RewardedAdResponse& response) {
    for (const Wire::Reward* reward : Wire::ReadList(response.reward())) {
        Log("Rewarded Ad Watched - Reward Type:{0} Reward Count:{1}", NameOf(reward->type()), reward->amount());
        // Other item types are logged but not credited here.
        if (reward->type() != Wire::ItemType::Start) continue;
        UserData.Start.SetAmount(AddToCount(UserData.Start.Amount(), reward->amount()));
        SignalBus.Fire(MainScreenStatusRefreshSignal{.Status = MainScreenStatus::Start});
    }
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

/*
 * Applies the parts that menu messages have in common to the player's models: counters, islands,
 * decors, the gift and pending rewards. UpdateUserData is the centre: it works out the star gain,
 * copies the counters, and then either confirms decors on the current island or picks a new
 * current one. The order matters, since the star gain is measured against the old counters.
 * Rewards that arrive together are gathered into one pending reward and handed to RewardsData.
 */
#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

#include <ranges>

#include "engine/di/SignalBus.h"
#include "game/model/cards/GameRules.h"
#include "game/model/islands/Island.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

bool MenuHandlerSteps::CanBeBuiltOn(const Wire::UserIsland& userIsland) {
    // The bound is inclusive: the theme numbered MaxThemeId can still be built on, the next one
    // cannot.
    return userIsland.theme_id() <= GameRules::MaxThemeId;
}

void MenuHandlerSteps::UpdateUserData(const Wire::UserInfo* userInfo) {
    if (!userInfo) return;
    // Taken before CopyCounters overwrites the old number: 10 stars stored and 12 received give 2.
    const std::int64_t starsGained = userInfo->star() - UserData.Stars;
    CopyCounters(*userInfo);

    const Wire::UserIsland* island = userInfo->island();
    if (!island) return;
    LogUserIsland(*island);
    // An existing current island is never replaced here: a message about another island leaves the
    // decors alone. Only when none is set does the server's island become current, or the last one
    // in the list if the server's cannot be built on.
    if (const IslandPtr current = UserData.CurrentIsland()) {
        if (current->Id == island->island_id()) ConfirmDecors(current, Wire::ReadList(island->decors()), starsGained);
    } else if (CanBeBuiltOn(*island)) {
        MoveToNewIsland(GenerateIsland(*island));
    } else if (!UserData.Islands.empty()) {
        UserData.SetCurrentIsland(UserData.Islands.back());
    }
}

void MenuHandlerSteps::UpdateGift(const Wire::MerrinsGift* gift) {
    // A gift without a next reward leaves the stored gift as it was.
    if (!gift || !gift->next_reward()) return;
    const Wire::Reward& reward = *gift->next_reward();
    UserData.MerrinsGift.Fill(ToRewardEntry(reward), Base::TimeSpan::FromMilliseconds(gift->claim_time()));
    Log("MerrinsGift:{0}-{1}-{2}", NameOf(reward.type()), reward.amount(), gift->claim_time());
}

void MenuHandlerSteps::AddIslandDefinition(const Wire::IslandInfo* islandInfo) {
    if (!islandInfo) return;
    const IslandDefinition definition{.Id = islandInfo->island_id(),
                                      .DecorPrices = Wire::ReadList(islandInfo->decor_prices())};
    Log("IslandInfo - Theme:{0} IslandID:{1} DecorPrices:{2}", islandInfo->theme_id(), definition.Id,
        HandlerLog::List(definition.DecorPrices));
    IslandDefinitionData.AddMapping(definition);
}

void MenuHandlerSteps::MoveToNewIsland(IslandPtr island) {
    // The list takes its share before the pointer is moved away; in the other order it would store
    // null.
    UserData.Islands.push_back(island);
    UserData.SetCurrentIsland(std::move(island));
}

void MenuHandlerSteps::LogUserIsland(const Wire::UserIsland& userIsland) {
    const auto* decors = userIsland.decors();
    Log("User Island - Theme:{0} ID:{1} Step:{2} Decors:{3}", userIsland.theme_id(), userIsland.island_id(),
        userIsland.step(), decors ? HandlerLog::List(*decors) : std::string());
}

void MenuHandlerSteps::AddReward(const Wire::ForceClaim* forceClaim, bool recent) {
    if (!forceClaim) return;
    AddReward(Wire::ReadList(forceClaim->reward()), static_cast<PendingRewardType>(forceClaim->type()), recent);
}

void MenuHandlerSteps::AddReward(const std::vector<const Wire::Reward*>& rewards, PendingRewardType rewardType,
                                 bool recent) {
    if (rewards.empty()) return;
    const auto pending = std::make_shared<PendingReward>(rewardType, recent);
    for (const Wire::Reward* reward : rewards) pending->AddEntry(ToRewardEntry(*reward));
    const auto describe = [](const Wire::Reward* reward) {
        return Base::Format("RewardType:{0}|RewardAmount:{1}", NameOf(reward->type()), reward->amount());
    };
    Log("Reward:{0} - Entries:{1}", rewardType, HandlerLog::List(std::views::transform(rewards, describe)));
    RewardsData.AddReward(pending);
}

void MenuHandlerSteps::AddSingularRewardIfExists(const Wire::Reward* reward, PendingRewardType rewardType) {
    if (!reward) return;
    Log("SingularReward:{0} - RewardType:{1}|RewardAmount:{2}", rewardType, NameOf(reward->type()), reward->amount());
    // A single reward is marked as recent in every case, while AddReward leaves that to its
    // caller.
    const auto pending = std::make_shared<PendingReward>(rewardType, true);
    pending->AddEntry(ToRewardEntry(*reward));
    RewardsData.AddReward(pending);
}

void MenuHandlerSteps::CopyCounters(const Wire::UserInfo& info) {
    Log("UserInfo - Coin:{0} Name:\"{1}\" Star:{2} Start:{3} UID:{4} Defence:{5} Attack:{6} Raid:{7} Revenge:{8} "
        "UnlimitedStart:{9}",
        info.coin(), Wire::ReadView(info.name()), info.star(), info.start(), info.uid(), info.defence(), info.attack(),
        info.raid(), info.revenge(), info.unlimited_start());
    UserData.UserId = info.uid();
    UserData.Coins = info.coin();
    UserData.Start.SetAmount(info.start());
    UserData.DefenseCount = info.defence();
    UserData.AttackCount = info.attack();
    UserData.RaidCount = info.raid();
    UserData.Revenge.SetAmount(info.revenge());
    UserData.SetUnlimitedStart(Base::TimeSpan::FromSeconds(info.unlimited_start()));
    UserData.Stars = info.star();
}

void MenuHandlerSteps::ConfirmDecors(IslandPtr island, const std::vector<int>& decors, std::int64_t starsGained) {
    // Stops at the shorter of the server's list and the island's slots.
    for (int slot = 0; slot < std::ssize(decors) && island->HasSlot(slot); ++slot) {
        // The new value is stored before the signals fire, so listeners find the slot already
        // updated.
        const int before = std::exchange(island->Decors[slot], decors[slot]);
        if (before == decors[slot]) continue;
        SignalBus.Fire(ConstructionConfirmedSignal{.Island = island, .DecorIndex = slot});
        // Each changed decor uses up one gained star, lowest slot first. With 1 star gained and
        // decors going from 1, 0, 2 to 2, 0, 3, slots 0 and 2 are confirmed but only slot 0 fires
        // the star signal.
        if (starsGained-- > 0) {
            // A repair goes from negative to positive: -2 to 2 is one, 0 to 1 is not.
            SignalBus.Fire(StarGainSignal{
                .SourceIsland = island, .SourceDecorNo = slot, .SourceIsRepair = before < 0 && decors[slot] > 0});
        }
    }
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

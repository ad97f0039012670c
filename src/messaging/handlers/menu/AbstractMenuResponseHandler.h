#pragma once

#include <vector>

#include "game/model/Forward.h"
#include "game/model/rewards/RewardEntry.h"
#include "messaging/handlers/AbstractResponseHandler.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The models that every menu handler works on.
struct MenuModels {
    MenuModels(MyUserData& userData, Models::IslandDefinitionData& islandDefinitionData, Engine::SignalBus& signalBus,
               Models::RewardsData& rewardsData)
        : UserData(userData),
          IslandDefinitionData(islandDefinitionData),
          SignalBus(signalBus),
          RewardsData(rewardsData) {}

    MyUserData& UserData;
    Models::IslandDefinitionData& IslandDefinitionData;
    Engine::SignalBus& SignalBus;
    Models::RewardsData& RewardsData;
};

/// The steps that several menu handlers share. Each does nothing for a table that is absent.
class MenuHandlerSteps : public ResponseHandlerSteps, protected MenuModels {
public:
    explicit MenuHandlerSteps(const MenuModels& models) : MenuModels(models) {}

protected:
    /// False for the island past the last theme, which is the server's way of saying that every island is done.
    static bool CanBeBuiltOn(const Wire::UserIsland& userIsland);

    /// Copies the player's counters and settles the current island, announcing each decor that changed.
    void UpdateUserData(const Wire::UserInfo* userInfo);

    void UpdateGift(const Wire::MerrinsGift* gift);
    void AddIslandDefinition(const Wire::IslandInfo* islandInfo);
    void MoveToNewIsland(IslandPtr island);
    void LogUserIsland(const Wire::UserIsland& userIsland);

    void AddReward(const Wire::ForceClaim* forceClaim, bool recent);
    void AddReward(const std::vector<const Wire::Reward*>& rewards, PendingRewardType rewardType, bool recent);
    void AddSingularRewardIfExists(const Wire::Reward* reward, PendingRewardType rewardType);

private:
    void CopyCounters(const Wire::UserInfo& info);
    void ConfirmDecors(IslandPtr island, const std::vector<int>& decors, std::int64_t starsGained);
};

template <class Table>
using AbstractMenuResponseHandler = AbstractResponseHandler<Table, MenuHandlerSteps>;

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

#include "messaging/handlers/menu/IslandHandlers.h"

#include <algorithm>

#include "game/model/islands/Island.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

void NextIslandHandler::HandleValue(const Wire::NextIslandResponse& response) {
    AddIslandDefinition(response.island());
    if (const Wire::UserIsland* next = response.user_island(); next && CanBeBuiltOn(*next)) {
        const IslandPtr island = GenerateIsland(*next);
        std::ranges::fill(island->Decors, 0);
        MoveToNewIsland(island);
    }

    const auto themeRewards = Wire::ReadList(response.theme_reward());
    Log(themeRewards.empty() ? "*** Island completed!" : "*** Theme completed!");
    AddReward(themeRewards, PendingRewardType::ThemeReward, true);
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

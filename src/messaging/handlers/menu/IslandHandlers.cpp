/*
 * Applies the server's answers about building, repairing and finishing an island to the menu's
 * models. A build or repair ends in one signal, whether it succeeded or not. A finished island
 * brings the next one into play and hands on any theme reward.
 */
#include "messaging/handlers/menu/IslandHandlers.h"

#include <algorithm>
#include <type_traits>

#include "engine/di/SignalBus.h"
#include "game/model/islands/Island.h"
#include "game/model/signals/IslandSignals.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

template <class Table>
void DecorHandler<Table>::HandleValue(const Table& response) {
    // The base class depends on Table, so its members are found only through this->.
    this->Log("Index:{0}", response.index());
    this->UpdateUserData(response.user());
    Answered();
}

template <class Table>
void DecorHandler<Table>::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    Answered();
}

template <class Table>
void DecorHandler<Table>::Answered() {
    // One template serves both answers: the flag is true for RepairDecorResponse and false for
    // BuyDecorResponse.
    this->SignalBus.Fire(ConstructionAnsweredSignal{.IsRepair = std::is_same_v<Table, Wire::RepairDecorResponse>});
}

template class DecorHandler<Wire::BuyDecorResponse>;
template class DecorHandler<Wire::RepairDecorResponse>;

void NextIslandHandler::HandleValue(const Wire::NextIslandResponse& response) {
    AddIslandDefinition(response.island());
    // Without a next island, or with one that CanBeBuiltOn rejects, the move is skipped, but the
    // reward below is still handled.
    if (const Wire::UserIsland* next = response.user_island(); next && CanBeBuiltOn(*next)) {
        const IslandPtr island = GenerateIsland(*next);
        // Whatever the message held, each slot is 0 before the move.
        std::ranges::fill(island->Decors, 0);
        MoveToNewIsland(island);
    }

    const auto themeRewards = Wire::ReadList(response.theme_reward());
    Log(themeRewards.empty() ? "*** Island completed!" : "*** Theme completed!");
    AddReward(themeRewards, PendingRewardType::ThemeReward, true);
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu

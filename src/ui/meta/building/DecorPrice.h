#pragma once

#include <optional>

#include "game/model/islands/Island.h"
#include "game/model/islands/IslandDefinitionData.h"

namespace Skerrow::Game::Views {

/// What it costs to build on the slot, or to repair it; none when the server has sent no prices for the island.
inline std::optional<int> DecorPrice(const IslandDefinitionData& definitions, const Island& island, int decorIndex,
                                     bool isRepair) {
    const IslandDefinition* definition = definitions.GetIslandDefinition(island.Id);
    if (!definition) return std::nullopt;
    return isRepair ? definition->GetRepairPrice(decorIndex) : definition->GetBuildPrice(decorIndex);
}

}  // namespace Skerrow::Game::Views

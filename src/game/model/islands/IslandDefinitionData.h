#pragma once

#include <map>
#include <vector>

#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// The coin prices of an island's decor slots.
struct IslandDefinition {
    int Id = 0;
    std::vector<int> DecorPrices;

    /// 0 for a slot that the server gave no price.
    int GetBuildPrice(int index) const {
        return index >= 0 && index < std::ssize(DecorPrices) ? DecorPrices[index] : 0;
    }
    int GetRepairPrice(int index) const { return GetBuildPrice(index) / 2; }
};

/// The definitions that the server has sent, by island id.
class IslandDefinitionData {
public:
    void AddMapping(const IslandDefinition& definition) { _islandDefinitions[definition.Id] = definition; }

    /// Null for an unknown island.
    const IslandDefinition* GetIslandDefinition(int islandId) const {
        const auto found = _islandDefinitions.find(islandId);
        return found == _islandDefinitions.end() ? nullptr : &found->second;
    }

private:
    std::map<int, IslandDefinition> _islandDefinitions;
};

}  // namespace Skerrow::Game::Models::Data

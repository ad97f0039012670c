#pragma once

#include <map>

#include "game/model/islands/Island.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/meta/building/BuildSignView.h"

namespace Skerrow::Game::Views {

/// Keeps one sign on each slot of the player's islands that can be built on or repaired.
class IslandSignsManager {
public:
    IslandSignsManager(BuildSignView::Pool& buildSignPool, const IslandDefinitionData& islandDefinitionData)
        : _buildSignPool(buildSignPool), _islandDefinitionData(islandDefinitionData) {}

    BuildSignView& SpawnBuildSign(const IslandPtr& island, int decorIndex);
    void Despawn(const IslandPtr& island, int decorIndex);
    /// Null when the slot has none.
    BuildSignView* GetBuildSign(const IslandPtr& island, int decorIndex) const;
    /// Shows or hides all the signs, those that there are now and those that come later, as when the islands are
    /// spawned again after a new login or a flow on a slot ends.
    void SetBuildSignsState(bool shown);

    void OnIslandSpawn(const MainScreenIslandSpawnedSignal& signal);
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    void OnIslandViewsRespawn();

private:
    BuildSignView::Pool& _buildSignPool;
    const IslandDefinitionData& _islandDefinitionData;
    std::map<IslandDecorIndexer, Engine::Handle<BuildSignView>> _spawnedBuildSigns;
    bool _signsShown = true;
};

}  // namespace Skerrow::Game::Views

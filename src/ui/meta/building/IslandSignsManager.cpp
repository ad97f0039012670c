/*
 * Maps each slot to the pooled sign that stands on it. A spawned island gets signs on its open
 * slots, and the construction flow of a slot then hides, shows or removes its sign. Whether a sign
 * is seen depends on both its flow and one switch shared by all of them.
 */
#include "ui/meta/building/IslandSignsManager.h"

#include <utility>

#include "game/foundation/utilities/TransformUtils.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "ui/meta/islands/IslandView.h"

namespace Skerrow::Game::Views {

BuildSignView& IslandSignsManager::SpawnBuildSign(const IslandPtr& island, int decorIndex) {
    // A slot holds one sign at most, so an older one goes back to the pool before its entry is
    // overwritten.
    Despawn(island, decorIndex);
    BuildSignView& sign = _buildSignPool.Spawn();
    _spawnedBuildSigns[{island, decorIndex}] = sign;
    sign.Bind(island, decorIndex);
    sign.Object().SetActive(_signsShown);
    return sign;
}

void IslandSignsManager::Despawn(const IslandPtr& island, int decorIndex) {
    if (BuildSignView* sign = GetBuildSign(island, decorIndex)) _buildSignPool.Despawn(*sign);
    _spawnedBuildSigns.erase({island, decorIndex});
}

BuildSignView* IslandSignsManager::GetBuildSign(const IslandPtr& island, int decorIndex) const {
    const auto found = _spawnedBuildSigns.find({island, decorIndex});
    return found == _spawnedBuildSigns.end() ? nullptr : found->second.Get();
}

void IslandSignsManager::SetBuildSignsState(bool shown) {
    _signsShown = shown;
    for (const auto& [slot, sign] : _spawnedBuildSigns) sign->Object().SetActive(shown);
}

void IslandSignsManager::OnIslandSpawn(const MainScreenIslandSpawnedSignal& signal) {
    const IslandView& view = signal.Island;
    const IslandPtr& island = view.Island();
    // The server sends prices only for the islands that can still be worked on.
    if (!_islandDefinitionData.GetIslandDefinition(island->Id)) return;

    for (int index = 0; index < view.DecorAmount() && island->HasSlot(index); ++index) {
        // A slot with a value above 0 is skipped; 0 and negative values get a sign.
        if (island->Decors[index] > 0) continue;
        TransformUtils::SetParentAndReset(SpawnBuildSign(island, index).Transform(), *view.GetDecorPivot(index));
    }
}

void IslandSignsManager::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlow& flow = *signal.ConstructionFlow;
    const ConstructionFlowState state = flow.FlowState();
    if (state == ConstructionFlowState::Succeeded) return Despawn(flow.Island, flow.DecorIndex);

    // A pending selection hides the sign once a skin above 0 is picked. With 0 it shows, and it
    // comes back when the flow leaves both states without success.
    const bool isTaken = (state == ConstructionFlowState::SelectionPending && flow.SkinSelection() > 0) ||
                         state == ConstructionFlowState::WaitingForConfirmation;
    if (BuildSignView* sign = GetBuildSign(flow.Island, flow.DecorIndex))
        sign->Object().SetActive(_signsShown && !isTaken);
}

void IslandSignsManager::OnIslandViewsRespawn() {
    // The map is emptied in the same step, so no entry outlasts its sign's return to the pool.
    for (const auto& [slot, sign] : std::exchange(_spawnedBuildSigns, {})) _buildSignPool.Despawn(*sign);
}

}  // namespace Skerrow::Game::Views

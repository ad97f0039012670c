#include "ui/meta/building/DamagedDecorManager.h"

#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/Island.h"
#include "ui/meta/islands/IslandViewsManager.h"

namespace Skerrow::Game::Views {

void DamagedDecorManager::ShowDamagedDecors(IslandView& view) {
    for (int index = 0; index < view.DecorAmount(); ++index) ShowDamagedDecor(view, index, false);
}

void DamagedDecorManager::ShowDamagedDecor(IslandView& view, int decorIndex, bool animateIn) {
    if (!view.Island()->IsDecorDamaged(decorIndex) || !view.GetDecorPivot(decorIndex)) return;
    DamagedDecorView& marker = _damagedDecorFactory.Create();
    marker.Bind(view, decorIndex);
    if (animateIn) marker.AnimateIn();
}

void DamagedDecorManager::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    // The flow of a late confirmation is made after the slot was mended, and so does not know that it is a repair.
    const ConstructionFlow& flow = *signal.ConstructionFlow;
    if (flow.FlowState() != ConstructionFlowState::Succeeded || flow.Island->IsDecorDamaged(flow.DecorIndex)) return;

    const Engine::Transform* pivot = _islandViewsManager.GetDecorPivot(flow.Island, flow.DecorIndex);
    if (!pivot) return;
    if (auto* marker = pivot->Object().FindInChildren<DamagedDecorView>()) marker->Object().DestroyNow();
}

}  // namespace Skerrow::Game::Views

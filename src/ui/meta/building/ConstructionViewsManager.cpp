/*
 * Turns a succeeded flow into a pooled effect, which returns to the pool through its own
 * completion callback.
 */
#include "ui/meta/building/ConstructionViewsManager.h"

#include "game/model/islands/ConstructionFlow.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/meta/islands/IslandViewsManager.h"

namespace Skerrow::Game::Views {

void ConstructionViewsManager::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlow& flow = *signal.ConstructionFlow;
    if (flow.FlowState() != ConstructionFlowState::Succeeded) return;
    Construct(flow.Island, flow.DecorIndex, !flow.IsRepair);
    // Fired even when Construct found no slot to show, so coin displays still refresh.
    _signalBus.Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Coin});
}

void ConstructionViewsManager::Construct(const IslandPtr& island, int decorIndex, bool popIn) {
    // Build dereferences the pivot, so the check has to come before a view is taken from the pool.
    if (!_islandViewsManager.GetDecorPivot(island, decorIndex)) return;
    ConstructionView& view = Spawn();
    view.Build(*_islandViewsManager.GetIslandView(island), decorIndex, popIn, [this, &view] { Despawn(view); });
}

ConstructionView& ConstructionViewsManager::Spawn() {
    ConstructionView& view = _constructionPool.Spawn();
    // Sent after the pool has changed, so the count includes the new view: the first one reports
    // 1.
    _signalBus.Fire(ActiveConstructionAmountChangedSignal{_constructionPool.ActiveCount()});
    return view;
}

void ConstructionViewsManager::Despawn(ConstructionView& view) {
    _constructionPool.Despawn(view);
    _signalBus.Fire(ActiveConstructionAmountChangedSignal{_constructionPool.ActiveCount()});
}

}  // namespace Skerrow::Game::Views

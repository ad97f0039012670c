#pragma once

#include "engine/di/SignalBus.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/meta/building/ConstructionView.h"

namespace Skerrow::Game::Views {

class IslandViewsManager;

/// Plays the effect of each confirmed build or repair, and says how many are playing.
class ConstructionViewsManager {
public:
    ConstructionViewsManager(ConstructionView::Pool& constructionPool, IslandViewsManager& islandViewsManager,
                             Engine::SignalBus& signalBus)
        : _constructionPool(constructionPool), _islandViewsManager(islandViewsManager), _signalBus(signalBus) {}

    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    /// Does nothing for a slot that no view shows.
    void Construct(const IslandPtr& island, int decorIndex, bool popIn);

private:
    ConstructionView& Spawn();
    void Despawn(ConstructionView& view);

    ConstructionView::Pool& _constructionPool;
    IslandViewsManager& _islandViewsManager;
    Engine::SignalBus& _signalBus;
};

}  // namespace Skerrow::Game::Views

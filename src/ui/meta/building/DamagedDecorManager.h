#pragma once

#include "game/model/signals/IslandSignals.h"
#include "ui/meta/building/DamagedDecorView.h"

namespace Skerrow::Game::Views {

class IslandViewsManager;

/// Puts a marker on every damaged decor that is shown, and takes it off when the decor is whole again.
class DamagedDecorManager {
public:
    DamagedDecorManager(DamagedDecorView::Factory& damagedDecorFactory, IslandViewsManager& islandViewsManager)
        : _damagedDecorFactory(damagedDecorFactory), _islandViewsManager(islandViewsManager) {}

    void ShowDamagedDecors(IslandView& view);
    /// Does nothing for a slot that is not damaged.
    void ShowDamagedDecor(IslandView& view, int decorIndex, bool animateIn);

    void OnMainScreenIslandSpawned(const MainScreenIslandSpawnedSignal& signal) { ShowDamagedDecors(signal.Island); }
    void OnMainScreenTargetIslandSpawned(const MainScreenTargetIslandSpawnedSignal& signal) {
        ShowDamagedDecors(signal.Island);
    }
    void OnIslandDamaged(const IslandDamagedSignal& signal) {
        ShowDamagedDecor(signal.Island, signal.DecorIndex, true);
    }
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);

private:
    DamagedDecorView::Factory& _damagedDecorFactory;
    IslandViewsManager& _islandViewsManager;
};

}  // namespace Skerrow::Game::Views

#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Views {

class IslandViewsManager;

/// Tells the player what they lack, at the place where they asked for it.
class MainScreenTooltipView : public Engine::Component {
public:
    struct TransformEntry {
        Engine::Handle<Engine::Transform> Transform;
        Engine::Vector2 Offset;
        bool VerticalFlip = false;
    };

    /// The decor's entry follows the slot that is being built on.
    MainScreenTooltipView(TransformEntry attackEntry, TransformEntry raidEntry, TransformEntry decorEntry);
    void Initialize(IslandViewsManager& islandViewsManager, TooltipBehaviour& tooltipBehaviour);

    void OnInsufficientFunds(const InsufficientFundsSignal& signal);
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);

private:
    void Show(const TransformEntry& entry, std::string_view word);

    TransformEntry _attackEntry;
    TransformEntry _raidEntry;
    TransformEntry _decorEntry;
    IslandViewsManager* _islandViewsManager = nullptr;
    Engine::Handle<TooltipBehaviour> _tooltipBehaviour;
};

}  // namespace Skerrow::Game::Views

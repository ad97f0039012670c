#pragma once

#include <vector>

#include "base/Owner.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/IslandSignals.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Models::Construction {

/// Holds the open construction flows, at most one for each slot, and signals their every change.
class ConstructionManager {
public:
    explicit ConstructionManager(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    /// The slot's open flow, which is started if there is none. Null for a slot that the island does not have.
    ConstructionFlowPtr Construct(IslandPtr island, int decorIndex);
    /// The slot's open flow, or null.
    ConstructionFlowPtr GetConstructionFlow(const IslandPtr& island, int decorIndex) const;

    int ActiveConstructionCount() const { return static_cast<int>(_flows.size()); }
    bool HasActiveConstructions() const { return !_flows.empty(); }

    void OnStartConstructionFlow(const StartConstructionFlowSignal& signal);
    void OnConstructionConfirmed(const ConstructionConfirmedSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnFlowStateChange(ConstructionFlowPtr flow);

    Engine::SignalBus& _signalBus;
    std::vector<ConstructionFlowPtr> _flows;
    Base::Owner _owner;
};

}  // namespace Skerrow::Game::Models::Construction

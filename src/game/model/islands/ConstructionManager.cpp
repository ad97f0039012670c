/*
 * Opens flows for decor slots, keeps the unfinished ones in a list and turns each flow's own event
 * into a signal on the bus. A flow joins the list before its first signal and leaves it before the
 * signal of its completion, so listeners that query the manager find the list up to date.
 */
#include "game/model/islands/ConstructionManager.h"

#include "engine/di/SignalBus.h"

namespace Skerrow::Game::Models::Construction {

ConstructionFlowPtr ConstructionManager::Construct(IslandPtr island, int decorIndex) {
    if (!island || !island->HasSlot(decorIndex)) return nullptr;
    if (ConstructionFlowPtr open = GetConstructionFlow(island, decorIndex)) return open;

    const auto flow = std::make_shared<ConstructionFlow>(std::move(island), decorIndex);
    _flows.push_back(flow);
    // The handler captures a plain reference, so it does not itself own the flow; shared_from_this
    // regains shared ownership when the event is raised.
    _owner.Follow(flow->OnFlowStateChange, [this, &changed = *flow] { OnFlowStateChange(changed.shared_from_this()); });
    _signalBus.Fire(ConstructionFlowStateChangeSignal{flow});
    return flow;
}

ConstructionFlowPtr ConstructionManager::GetConstructionFlow(const IslandPtr& island, int decorIndex) const {
    for (const ConstructionFlowPtr& flow : _flows) {
        if (flow->Island == island && flow->DecorIndex == decorIndex) return flow;
    }
    return nullptr;
}

void ConstructionManager::OnStartConstructionFlow(const StartConstructionFlowSignal& signal) {
    Construct(signal.Island, signal.DecorIndex);
}

void ConstructionManager::OnConstructionConfirmed(const ConstructionConfirmedSignal& signal) {
    ConstructionFlowPtr flow = GetConstructionFlow(signal.Island, signal.DecorIndex);
    if (!flow) {
        // A confirmation without an open flow still goes through a new one, so listeners hear of
        // both its start and its success. A non-null result also proves that the slot exists,
        // which the read of Decors below relies on.
        flow = Construct(signal.Island, signal.DecorIndex);
        if (!flow) return;
        flow->SetSkinSelection(signal.Island->Decors[signal.DecorIndex]);
    }
    flow->SetFlowState(ConstructionFlowState::Succeeded);
}

void ConstructionManager::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) return;
    // A copy, since each cancelled flow leaves the list.
    for (const ConstructionFlowPtr& flow : std::vector(_flows)) flow->SetFlowState(ConstructionFlowState::Canceled);
}

void ConstructionManager::OnFlowStateChange(ConstructionFlowPtr flow) {
    if (flow->IsCompleted()) std::erase(_flows, flow);
    _signalBus.Fire(ConstructionFlowStateChangeSignal{flow});
}

}  // namespace Skerrow::Game::Models::Construction

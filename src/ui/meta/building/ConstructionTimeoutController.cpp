/*
 * Gives each flow that awaits confirmation a countdown, and marks it as failed if that runs out
 * first.
 */
#include "ui/meta/building/ConstructionTimeoutController.h"

#include <utility>

#include "engine/host/Host.h"
#include "game/model/islands/ConstructionFlow.h"

namespace Skerrow::Game::Views {

void ConstructionTimeoutController::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    if (signal.ConstructionFlow->FlowState() != ConstructionFlowState::WaitingForConfirmation) return;
    _timers.push_back({signal.ConstructionFlow, RequestTimeout});
}

void ConstructionTimeoutController::Tick() {
    Tick(Engine::Time().Delta());
}

void ConstructionTimeoutController::Tick(float delta) {
    // The list is taken out before the loop, so a flow change that adds a timer meanwhile cannot
    // disturb the iteration. Flows still waiting are put back.
    for (Entry& entry : std::exchange(_timers, {})) {
        if (entry.ConstructionFlow->FlowState() != ConstructionFlowState::WaitingForConfirmation) continue;
        entry.Timer -= delta;
        // Exactly 0 still waits: after 10 seconds in one tick, the next positive delta fails the
        // flow.
        if (entry.Timer < 0) {
            entry.ConstructionFlow->SetFlowState(ConstructionFlowState::Failed);
        } else {
            _timers.push_back(std::move(entry));
        }
    }
}

}  // namespace Skerrow::Game::Views

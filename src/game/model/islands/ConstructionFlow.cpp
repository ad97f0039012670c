/*
 * Holds the state and chosen skin of one decor slot's build or repair. Both setters store the
 * value before they raise the event, so listeners read the new one, and setting an equal value
 * raises nothing.
 */
#include "game/model/islands/ConstructionFlow.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Skerrow::Game::Models::Construction {

// Island is declared first and so is set first; the other members read it because the parameter
// has been moved from. A damaged slot that holds -3 starts with skin 3, and the clamp keeps the
// negation of the smallest int from overflowing.
ConstructionFlow::ConstructionFlow(IslandPtr island, int decorIndex)
    : Island(std::move(island)),
      DecorIndex(decorIndex),
      IsRepair(Island->IsDecorDamaged(decorIndex)),
      _skinSelection(IsRepair ? -std::max(Island->Decors[decorIndex], -std::numeric_limits<int>::max()) : 0) {}

void ConstructionFlow::SetFlowState(ConstructionFlowState state) {
    if (std::exchange(_flowState, state) != state) AnnounceChange();
}

void ConstructionFlow::SetSkinSelection(int skin) {
    if (std::exchange(_skinSelection, skin) != skin) AnnounceChange();
}

bool ConstructionFlow::IsCompleted() const {
    using enum ConstructionFlowState;
    return _flowState == Failed || _flowState == Succeeded || _flowState == Canceled;
}

void ConstructionFlow::AnnounceChange() {
    // The manager lets go of a completed flow inside this event.
    const ConstructionFlowPtr keepAlive = weak_from_this().lock();
    OnFlowStateChange.Raise();
}

}  // namespace Skerrow::Game::Models::Construction

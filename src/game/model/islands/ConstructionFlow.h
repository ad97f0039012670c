#pragma once

#include <memory>

#include "base/Enum.h"
#include "base/Event.h"
#include "game/model/islands/Island.h"

namespace Skerrow::Game::Models::Construction {

NAMED_ENUM(ConstructionFlowState, None, SelectionPending, WaitingForConfirmation, Failed, Succeeded, Canceled);

/// One build or repair of a decor slot, from the player's tap to its outcome.
class ConstructionFlow : public std::enable_shared_from_this<ConstructionFlow> {
public:
    ConstructionFlow(IslandPtr island, int decorIndex);

    /// Raised when the state or the skin changes.
    Base::Event<> OnFlowStateChange;
    const IslandPtr Island;
    const int DecorIndex;
    const bool IsRepair;

    ConstructionFlowState FlowState() const { return _flowState; }
    void SetFlowState(ConstructionFlowState state);

    /// 0 until a skin is chosen; a repair starts with the damaged decor's skin.
    int SkinSelection() const { return _skinSelection; }
    void SetSkinSelection(int skin);

    bool IsCompleted() const;

private:
    void AnnounceChange();

    ConstructionFlowState _flowState = ConstructionFlowState::SelectionPending;
    int _skinSelection;
};

}  // namespace Skerrow::Game::Models::Construction

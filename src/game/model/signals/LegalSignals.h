#pragma once

#include <string>

#include "base/Enum.h"
#include "game/model/app/AppStates.h"

// Privacy, the terms of service and the privacy policy.

namespace Skerrow::Game::Models::Signals {

struct CCPAStateChangeSignal {
    CCPAState State = CCPAState::None;
};

struct GdprRequestDataFlowSignal {};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

/// None leaves the document's flag as it is.
NAMED_ENUM(UpdateStatus, None, True, False);

struct LegalPanelSignal {};

struct TosPpUpdateSignal {
    UpdateStatus IsShowTos = UpdateStatus::None;
    UpdateStatus IsShowPp = UpdateStatus::None;
};

struct ShowTosPpUpdateViewSignal {
    std::string UserName;
};

struct UpdatedTosPpAcceptedSignal {};

struct TosPpBadgeCountSignal {};

}  // namespace Skerrow::Game::Views::Signals

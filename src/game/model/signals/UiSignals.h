#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

// What any button or popup reports, so that it can be heard.

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(ButtonType, Standard, Bottom);

struct ButtonClickedSignal {
    Signals::ButtonType ButtonType = Signals::ButtonType::Standard;
};

struct StandardPanelShowHideSignal {
    bool Show = false;
};

}  // namespace Skerrow::Game::Views::Signals

#pragma once

#include "engine/ui/UiInput.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::UIUtils {

/// False while nothing touches the screen.
inline bool IsTouchOverUiElement() {
    return Engine::UiInput::IsTouchOverUi();
}

}  // namespace Skerrow::Helpers::UIUtils

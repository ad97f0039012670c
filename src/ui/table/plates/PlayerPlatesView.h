#pragma once

#include "engine/scene/Component.h"

namespace Skerrow::Game::Views::UI::Names {

/// Holds both players' portraits and names, which the tutorial keeps away until the game begins.
class PlayerPlatesView : public Engine::Component {};

}  // namespace Skerrow::Game::Views::UI::Names

#pragma once

#include "engine/scene/Component.h"

namespace Skerrow::Game::Views::Tutorial {

/// What the tutorial's scripts run on, so that none outlives the overlay that it drives.
class TutorialRoutineRunner : public Engine::Component {};

}  // namespace Skerrow::Game::Views::Tutorial

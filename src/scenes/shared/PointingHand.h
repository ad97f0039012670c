#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/tutorial/TutorialHandView.h"

namespace Skerrow::Game::Scenes {

/// The hand of the hints and the tutorial, in a parent that covers the screen. It lets the pointer through.
TutorialHandView& AddPointingHand(Parent parent, std::string name = "PointingHand");

}  // namespace Skerrow::Game::Scenes

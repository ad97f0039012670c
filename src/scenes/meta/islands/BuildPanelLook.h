#pragma once

#include "scenes/kit/Style.h"
#include "ui/meta/building/BuildPanel.h"

namespace Skerrow::Game::Scenes {

/// Along the bottom edge of a parent that covers the screen.
Views::BuildPanel& AddBuildPanel(Parent parent);

}  // namespace Skerrow::Game::Scenes

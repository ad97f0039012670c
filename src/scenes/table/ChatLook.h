#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Scenes {

/// The chat button, its panel and a balloon by each portrait, in a parent that covers the screen.
ChatView& AddChat(Parent parent);

}  // namespace Skerrow::Game::Scenes

#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views::Signals {

/// Something that the player can gain or run out of.
NAMED_ENUM(Item, None, Raid, Defense, Start, Attack);

}  // namespace Skerrow::Game::Views::Signals

#pragma once

#include "localserver/store/Player.h"

namespace LocalServer {

struct World;

// Both work on the current island only, and move the player on when they leave it whole.

void BuildDecor(World& world, PlayerId id, int islandId, int slot, int skin);
void RepairDecor(World& world, PlayerId id, int islandId, int slot);

}  // namespace LocalServer

#pragma once

#include <vector>

#include "localserver/store/Player.h"

namespace LocalServer {

class Dice;
class Store;
struct World;

// The house players keep a lone person company: hosts to play against, neighbours to attack and be attacked by.

/// Adds the house players to a store that is still empty.
void MoveHouseIn(Store& players);

std::vector<PlayerId> PlayersOf(const Store& players, Role role);

/// A neighbour mends at once, so that there is always a target, and sometimes raises a shield.
void Recover(Player& neighbour, Dice& dice);

/// Plays out the attacks that neighbours made since the player was last seen. This is done on the player's return,
/// because a local server seldom runs while its player is away.
void CatchUpOnAttacks(World& world, PlayerId id);

}  // namespace LocalServer

#pragma once

#include <string>

#include "game/model/Forward.h"
#include "game/model/rewards/RewardEntry.h"
#include "game/protocol/messages/Response.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

// The names of the wire's enumerations, for the log; a value without a name gives its number.
std::string NameOf(Wire::ActionType value);
std::string NameOf(Wire::ErrorType value);
std::string NameOf(Wire::ItemType value);
std::string NameOf(Wire::Status value);

RewardEntry ToRewardEntry(const Wire::Reward& reward);

/// A new island with the server's decors, which belongs to no list.
IslandPtr GenerateIsland(const Wire::UserIsland& userIsland);

/// Saturates, since the server can set a counter to anything.
int AddToCount(int count, std::int64_t change);

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler

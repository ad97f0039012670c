/*
 * Turns wire enumerations, rewards, islands and counter changes into the values that the handlers
 * log and store. The name lookups share one fallback helper, and no conversion keeps state between
 * calls.
 */
#include "messaging/handlers/WireConversions.h"

#include "base/Numbers.h"
#include "game/model/islands/Island.h"
#include "game/protocol/messages/WireReaders.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {
namespace {

// Takes the lookup as a function pointer, so that one fallback serves enumerations with separate
// name functions.
template <class Enum>
std::string NameOrNumber(Enum value, const char* (*nameOf)(Enum)) {
    const std::string name = nameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : name;
}

}  // namespace

std::string NameOf(Wire::ActionType value) {
    return NameOrNumber(value, Wire::EnumNameActionType);
}

std::string NameOf(Wire::ErrorType value) {
    return NameOrNumber(value, Wire::EnumNameErrorType);
}

std::string NameOf(Wire::ItemType value) {
    return NameOrNumber(value, Wire::EnumNameItemType);
}

std::string NameOf(Wire::Status value) {
    return NameOrNumber(value, Wire::EnumNameStatus);
}

RewardEntry ToRewardEntry(const Wire::Reward& reward) {
    return {.Type = static_cast<RewardEntryType>(reward.type()), .Amount = reward.amount()};
}

IslandPtr GenerateIsland(const Wire::UserIsland& userIsland) {
    auto island = std::make_shared<Island>(userIsland.island_id(), userIsland.theme_id(), userIsland.step(), 0);
    island->Decors = Wire::ReadList(userIsland.decors());
    return island;
}

int AddToCount(int count, std::int64_t change) {
    // The sum is made in double, where adding a 64-bit change to the count cannot overflow as an
    // integer sum could; only the result is narrowed.
    return Base::TruncateToInt(count + static_cast<double>(change));
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler

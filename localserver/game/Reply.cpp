/*
 * Writes players, prizes, rewards and gifts as FlatBuffers records and seals a response into a
 * frame. Each writer stores its record in the builder and returns an offset, which is good only
 * within the same Reply. FlatBuffers cannot nest one table or vector in another while writing, so
 * inner records come first, then the table that refers to them, and sealing last.
 */
#include "localserver/game/Reply.h"

#include <algorithm>

#include "localserver/content/Economy.h"
#include "localserver/content/Islands.h"

namespace LocalServer {

Frame Reply::Failure(ResponseCode code, Error error) {
    return Reply().Seal(code, {}, error);
}

Frame Reply::Seal(ResponseCode code, Offset<void> table, Error error) {
    // The size prefix is the 32-bit little-endian length that a Frame has in front.
    FinishSizePrefixed(Wire::CreateResponse(*this, code, table, error));
    // Copies the bytes out, because the buffer dies with the Reply.
    return {reinterpret_cast<const char*>(GetBufferPointer()), GetSize()};
}

Reply::Offset<Wire::Reward> Reply::Write(Prize prize) {
    return Wire::CreateReward(*this, static_cast<Wire::ItemType>(prize.Kind), prize.Amount);
}

Reply::List<Wire::Reward> Reply::Write(std::span<const Prize> prizes) {
    std::vector<Offset<Wire::Reward>> written;
    for (const Prize prize : prizes) written.push_back(Write(prize));
    return CreateVector(written);
}

Reply::Offset<Wire::ForceClaim> Reply::Write(const Reward& reward) {
    // The schema has no name for a revenge's reward, but the client takes the number as it comes and knows that one.
    return Wire::CreateForceClaim(*this, static_cast<Wire::ForceType>(reward.Kind), Write(reward.Prizes));
}

Reply::Offset<Wire::UserInfo> Reply::UserInfo(const Player& player) {
    return Wire::CreateUserInfoDirect(*this, player.Name.c_str(), player.Id, player.Coins, player.Stars(),
                                      player.Starts.Amount, CurrentIsland(player), player.Shields, player.Attacks,
                                      player.Raids, player.Revenges.Amount);
}

Reply::Offset<Wire::UserIsland> Reply::Island(const Player& player, int islandIndex) {
    const IslandPlan plan = IslandAt(islandIndex);
    return Wire::CreateUserIslandDirect(*this, plan.Theme, plan.Id, &player.Islands.at(islandIndex), plan.Step);
}

Reply::Offset<Wire::IslandInfo> Reply::Prices(const Player& player) {
    // A client with every island built stays on the last one.
    const int index = std::min(player.IslandIndex(), IslandCount() - 1);
    // With 10 islands, a player at index 10 has built them all and gets the plan and prices of
    // index 9.
    const IslandPlan plan = IslandAt(index);
    std::vector<int> prices;
    for (int slot = 0; slot < plan.Slots; ++slot) prices.push_back(Economy::DecorPrice(index, slot));
    return Wire::CreateIslandInfoDirect(*this, plan.Theme, plan.Id, &prices);
}

// The wait goes out in milliseconds, unlike the whole seconds of the counter timers, and is 0
// rather than negative once the gift is due.
Reply::Offset<Wire::MerrinsGift> Reply::Gift(const Player& player, Prize next) {
    const Duration wait = std::max(player.GiftReadyAt - Now(), 0ms);
    return Wire::CreateMerrinsGift(*this, wait.count(), Write(next));
}

}  // namespace LocalServer

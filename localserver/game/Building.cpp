/*
 * Builds and repairs decors on a player's current island for coins. A slot holds 0 when empty, a
 * positive skin when its decor stands and the negated skin when it is damaged. Build and Repair
 * check the request, take the price and change the slot; Answer then sends either the error or the
 * player's new state. After a success it also checks whether the island is whole and, if so, moves
 * the player to the next one.
 */
#include "localserver/game/Building.h"

#include <algorithm>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/content/Islands.h"
#include "localserver/game/Reply.h"
#include "localserver/game/Rewards.h"

namespace LocalServer {
namespace {

bool HasSlot(const Player& player, int islandId, int slot) {
    return islandId == IslandAt(player.IslandIndex()).Id && slot >= 0 && slot < std::ssize(player.Islands.back());
}

// On failure the coins stay as they were, so callers change the slot only after this returns None.
Error Pay(Player& player, int price) {
    if (player.Coins < price) return Error::NotEnoughCoin;
    player.Coins -= price;
    return Error::None;
}

Error Build(Player& player, int islandId, int slot, int skin) {
    // Skins start at 1 because 0 marks an empty slot and negative numbers a damaged decor.
    if (!HasSlot(player, islandId, slot) || skin < 1 || skin > SkinCount) return Error::ItemNotFound;
    int& decor = player.Islands.back()[slot];
    if (decor != 0) return Error::ItemAlreadyExist;

    const Error error = Pay(player, Economy::DecorPrice(player.IslandIndex(), slot));
    if (error == Error::None) decor = skin;
    return error;
}

Error Repair(Player& player, int islandId, int slot) {
    if (!HasSlot(player, islandId, slot)) return Error::ItemNotFound;
    int& decor = player.Islands.back()[slot];
    if (decor >= 0) return decor == 0 ? Error::ItemNotFound : Error::BuildingAlreadyLive;

    const Error error = Pay(player, Economy::RepairPrice(player.IslandIndex(), slot));
    // The sign alone marks damage, so -3 becomes 3 and the decor returns in its old skin.
    if (error == Error::None) decor = -decor;
    return error;
}

void MoveOnIfWhole(World& world, Player& player) {
    // One empty or damaged slot is enough to stay: {2, 1, -3} has the minimum -3. The island needs
    // at least one slot, since std::ranges::min requires a non-empty range.
    if (std::ranges::min(player.Islands.back()) <= 0) return;
    player.MoveToIsland(player.IslandIndex() + 1);

    Reward reward{Occasion::NewTheme};
    // This looks at the island just reached, as the move is already made. Without a reward the
    // response still goes out, with an empty prize list.
    if (IslandAt(player.IslandIndex()).Step == 1 && player.IslandIndex() < IslandCount()) {
        for (const Prize prize : Economy::ThemePrizes) reward.Prizes.push_back(Economy::ScaledFor(player, prize));
        Grant(player, reward);
    }
    Reply reply;
    const auto response = Wire::CreateNextIslandResponse(reply, reply.Prices(player), reply.Write(reward.Prizes),
                                                         reply.CurrentIsland(player));
    world.Online.Send(player.Id, reply.Seal(response));
}

/// The answers to building and repairing have one layout.
template <typename Table>
void Answer(World& world, Player& player, int slot, Error error,
            Reply::Offset<Table> (*create)(flatbuffers::FlatBufferBuilder&, int, Reply::Offset<Wire::UserInfo>)) {
    if (error != Error::None) {
        return world.Online.Send(player.Id, Reply::Failure(Wire::ResponseDataTypeTraits<Table>::enum_value, error));
    }
    Reply reply;
    world.Online.Send(player.Id, reply.Seal(create(reply, slot, reply.UserInfo(player))));
    // Comes after the answer, which must still describe the island that was built on.
    MoveOnIfWhole(world, player);
}

}  // namespace

void BuildDecor(World& world, PlayerId id, int islandId, int slot, int skin) {
    Player& player = world.Players.Edit(id);
    Answer(world, player, slot, Build(player, islandId, slot, skin), Wire::CreateBuyDecorResponse);
}

void RepairDecor(World& world, PlayerId id, int islandId, int slot) {
    Player& player = world.Players.Edit(id);
    Answer(world, player, slot, Repair(player, islandId, slot), Wire::CreateRepairDecorResponse);
}

}  // namespace LocalServer

/*
 * Works out prices and hands out prizes. A prize from the tables states coins as a percentage, so
 * it has to pass through ScaledFor once before Credit, which adds amounts as they stand. Prices
 * and coin prizes both come from Coins, so they grow together from island to island.
 */
#include "localserver/content/Economy.h"

#include <algorithm>

#include "localserver/content/Islands.h"

namespace LocalServer::Economy {
namespace {

int Coins(int islandIndex, int percent) {
    // Island 3 at 110 percent: (20,000 + 6,000) * 110 / 100 = 28,600.
    return (FirstDecorCoins + DecorCoinsPerIsland * islandIndex) * percent / 100;
}

void AddUpTo(int& amount, std::int64_t gain, int most) {
    // With 8 starts of at most 10, a prize of 5 leaves 10.
    amount = static_cast<int>(std::min<std::int64_t>(amount + gain, most));
}

}  // namespace

int DecorPrice(int islandIndex, int slot) {
    return Coins(islandIndex, SlotPercents.at(slot));
}

int RepairPrice(int islandIndex, int slot) {
    return DecorPrice(islandIndex, slot) / 2;
}

Prize ScaledFor(const Player& player, Prize prize) {
    if (prize.Kind == Item::Coin) prize.Amount = Coins(player.IslandIndex(), static_cast<int>(prize.Amount));
    return prize;
}

Prize NextGift(const Player& player) {
    // The list begins again after its end: at GiftsClaimed 4 the index is 4 % 4 = 0.
    return ScaledFor(player, Gifts[player.GiftsClaimed % Gifts.size()]);
}

Player NewPlayer(std::string name) {
    // The coins are exactly the price of slot 0 on the first island, 15,000.
    return {.Name = std::move(name),
            .Coins = DecorPrice(0, 0),
            .Attacks = 1,
            .Starts = {.Amount = StartRefill.Most},
            .Revenges = {.Amount = RevengeRefill.Most},
            .Islands = {Decors(IslandAt(0).Slots)},
            .GiftReadyAt = Now(),
            .LastSeen = Now()};
}

void Credit(Player& player, Prize prize) {
    switch (prize.Kind) {
        case Item::Coin: player.Coins += prize.Amount; break;
        case Item::Start: AddUpTo(player.Starts.Amount, prize.Amount, StartRefill.Most); break;
        case Item::Shield: AddUpTo(player.Shields, prize.Amount, MostShields); break;
        case Item::Attack: player.Attacks += static_cast<int>(prize.Amount); break;
        case Item::Raid: player.Raids += static_cast<int>(prize.Amount); break;
    }
}

void Credit(Player& player, const Reward& reward) {
    for (const Prize prize : reward.Prizes) Credit(player, prize);
}

}  // namespace LocalServer::Economy

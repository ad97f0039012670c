#pragma once

#include <array>
#include <string>

#include "localserver/store/Player.h"

/// Every price and reward. Coins are in percent of an ordinary decor on the player's island, so that a win buys about
/// one decor from the first island to the last.
namespace LocalServer::Economy {

constexpr int FirstDecorCoins = 20'000;
constexpr int DecorCoinsPerIsland = 2'000;
inline constexpr std::array SlotPercents{75, 90, 100, 110, 120, 130};

constexpr RefillRule StartRefill{.Most = 10, .Period = 5min};
constexpr RefillRule RevengeRefill{.Most = 5, .Period = 1h};
constexpr int MostShields = 3;
constexpr int EnergyAdsADay = 5;
constexpr Duration GiftPeriod = 4h;
constexpr Duration GrudgeLifetime = 24h;

/// One filling of the table's meter: so many uncalled bluffs win the prize.
struct MeterStage {
    int Bluffs;
    Prize Pays;
};

inline constexpr std::array<MeterStage, 5> MeterStages{{{1, {Item::Coin, 15}},
                                                        {2, {Item::Coin, 40}},
                                                        {2, {Item::Attack, 1}},
                                                        {2, {Item::Shield, 1}},
                                                        {2, {Item::Raid, 1}}}};
inline constexpr std::array<Prize, 3> WinnerBonuses{{{Item::Coin, 80}, {Item::Coin, 100}, {Item::Coin, 120}}};
inline constexpr std::array<Prize, 3> ThemePrizes{{{Item::Coin, 200}, {Item::Start, 5}, {Item::Attack, 2}}};
inline constexpr std::array<Prize, 4> Gifts{{{Item::Coin, 50}, {Item::Shield, 1}, {Item::Raid, 1}, {Item::Attack, 1}}};
constexpr Prize HitPrize{Item::Coin, 50};
constexpr Prize BlockedHitPrize{Item::Coin, 15};
constexpr Prize RaidPrize{Item::Coin, 75};
inline constexpr Prize AdPrize{Item::Start, 1};
constexpr int RaidLossPercent = 20;  // Of the target's coins, at most.

int DecorPrice(int islandIndex, int slot);
int RepairPrice(int islandIndex, int slot);

/// A prize of the tables above, with its percentage turned into this player's coins.
Prize ScaledFor(const Player& player, Prize prize);
Prize NextGift(const Player& player);

/// What a person starts with, which is what the tutorial spends.
Player NewPlayer(std::string name);

void Credit(Player& player, Prize prize);
void Credit(Player& player, const Reward& reward);

}  // namespace LocalServer::Economy

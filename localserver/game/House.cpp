/*
 * Fills an empty store with house players and makes its neighbours attack people who were away.
 * MoveHouseIn runs when the server starts; CatchUpOnAttacks runs at login and turns the time since
 * LastSeen into up to three strikes, dated back into the absence. It must therefore be called
 * before LastSeen is renewed.
 */
#include "localserver/game/House.h"

#include <algorithm>
#include <array>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/content/Islands.h"
#include "localserver/game/Attacks.h"

namespace LocalServer {
namespace {

constexpr int ShieldPercent = 30;
/// Each of these absences brings one more attack.
constexpr std::array<Duration, 3> Absences{10min, 6h, 20h};

struct Resident {
    const char* Name;
    Role Kind;
    int IslandIndex;
};

constexpr Resident Residents[] = {
    {"Pippa", Role::Host, 1},       {"Otto", Role::Host, 4},          {"Juniper", Role::Host, 9},
    {"Basil", Role::Host, 17},      {"Marlow", Role::Neighbour, 1},   {"Tansy", Role::Neighbour, 3},
    {"Fergus", Role::Neighbour, 6}, {"Wren", Role::Neighbour, 10},    {"Cosmo", Role::Neighbour, 13},
    {"Hazel", Role::Neighbour, 18}, {"Barnaby", Role::Neighbour, 22}, {"Isolde", Role::Neighbour, 27},
};

/// All but the last slot: a whole island would be left behind.
Decors NearlyWhole(int islandIndex) {
    Decors decors;
    for (int slot = 0; slot < IslandAt(islandIndex).Slots - 1; ++slot) {
        // The remainder plus 1 keeps the skin between 1 and SkinCount, as 0 would mean an empty
        // slot.
        decors.push_back(1 + (islandIndex + slot) % SkinCount);
    }
    return decors;
}

}  // namespace

void MoveHouseIn(Store& players) {
    // On later runs the house players are already stored, and adding them again would duplicate
    // them.
    if (!players.All().empty()) return;
    for (const Resident& resident : Residents) {
        Player& player = players.Add(Economy::NewPlayer(resident.Name));
        player.Kind = resident.Kind;
        player.MoveToIsland(resident.IslandIndex, NearlyWhole(resident.IslandIndex));
    }
}

std::vector<PlayerId> PlayersOf(const Store& players, Role role) {
    std::vector<PlayerId> ids;
    for (const auto& [id, player] : players.All()) {
        if (player.Kind == role) ids.push_back(id);
    }
    return ids;
}

void Recover(Player& neighbour, Dice& dice) {
    // A damaged -2 becomes 2, while an empty slot stays 0.
    for (int& decor : neighbour.Islands.back()) decor = std::abs(decor);
    if (neighbour.Shields == 0 && dice.Chance(ShieldPercent)) neighbour.Shields = 1;
}

void CatchUpOnAttacks(World& world, PlayerId id) {
    const Player& player = world.Players.Get(id);
    if (!world.Scripted.NeighboursAttack || player.IsSeated) return;

    const Duration away = Now() - player.LastSeen;
    // Seven hours away reach the marks of 10 minutes and 6 hours, which makes two attacks.
    const auto attacks = std::ranges::count_if(Absences, [away](Duration absence) { return away >= absence; });
    // They fall in the last hours of a long absence, so that there is still time for revenge.
    const Duration spacing = std::min<Duration>(away, Economy::GrudgeLifetime / 2) / (attacks + 1);
    // Two attacks cut the window into three parts: the first falls two spacings ago and the second
    // one spacing ago. They are played oldest first, so the news arises in order of time.
    for (auto left = attacks; left > 0; --left) {
        const PlayerId attacker = world.Luck.Pick(PlayersOf(world.Players, Role::Neighbour));
        Strike(world, attacker, id, NewsKind::Attack, Now() - left * spacing);
    }
}

}  // namespace LocalServer

/*
 * Works out a player's refilling counters, star count and moves between islands.
 */
#include "localserver/store/Player.h"

#include <algorithm>

#include "localserver/content/Islands.h"

namespace LocalServer {

void Counter::Refill(RefillRule rule, Instant now) {
    if (!IsDue(rule, now)) return;
    // Counts the period that ends at NextAt plus the whole ones since. With a period of 10, NextAt
    // 100 and now 125, that is 3, and NextAt becomes 130.
    const std::int64_t periods = 1 + (now - NextAt) / rule.Period;
    Amount = static_cast<int>(std::min<std::int64_t>(rule.Most, Amount + periods));
    NextAt += periods * rule.Period;
}

void Counter::Spend(RefillRule rule, Instant now) {
    // A full counter has a stale NextAt, so the clock starts here; a refill already running keeps
    // its time.
    if (Amount >= rule.Most) NextAt = now + rule.Period;
    Amount = std::max(0, Amount - 1);
}

int Player::Stars() const {
    std::ptrdiff_t stars = 0;
    for (const Decors& island : Islands) stars += std::ssize(island) - std::ranges::count(island, 0);
    return static_cast<int>(stars);
}

void Player::MoveToIsland(int islandIndex, Decors decors) {
    Islands.resize(islandIndex);
    for (int index = 0; index < islandIndex; ++index) {
        Decors& island = Islands[index];
        island.resize(IslandAt(index).Slots);
        // Builds and repairs: 0 becomes 1, and -3 becomes 3.
        for (int& decor : island) decor = std::max(1, std::abs(decor));
    }
    decors.resize(IslandAt(islandIndex).Slots);
    Islands.push_back(std::move(decors));
}

}  // namespace LocalServer

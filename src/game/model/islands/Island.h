#pragma once

#include <algorithm>
#include <compare>
#include <vector>

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Islands {

/// AttackReflect is an attack that the target's shield stopped.
NAMED_ENUM(AttackType, Attack, Raid, AttackReflect);

/// One island of a player. Islands compare by identity, not by id.
struct Island {
    Island(int id, int themeNo, int islandNo, int decorAmount)
        : Id(id), ThemeNo(themeNo), IslandNo(islandNo), Decors(std::max(decorAmount, 0)) {}

    int Id;
    /// Themes, and the islands within a theme, count from 1.
    int ThemeNo;
    int IslandNo;
    /// For each slot: 0 when empty, the skin when built, minus the skin when damaged.
    std::vector<int> Decors;

    /// Slot indices come from the server, so they are checked before use.
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(Decors); }
    bool IsDecorDamaged(int index) const { return HasSlot(index) && Decors[index] < 0; }
};

/// Names one decor slot; the key of tables of slots.
struct IslandDecorIndexer {
    IslandPtr Island;
    int DecorIndex = 0;

    auto operator<=>(const IslandDecorIndexer&) const = default;
};

}  // namespace Skerrow::Game::Models::Islands

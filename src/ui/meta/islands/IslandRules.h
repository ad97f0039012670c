#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "game/model/islands/Island.h"

namespace Skerrow::Game::Views {

/// How islands, themes and skins are counted.
namespace IslandRules {

inline constexpr int ThemeCount = 7;
inline constexpr int IslandsPerTheme = 4;
inline constexpr int StarsPerTheme = 18;
inline constexpr int SkinCount = 3;

/// The number that the player sees, which runs on through all themes.
constexpr std::int64_t IslandNumber(int themeNo, int islandNo) {
    return islandNo + (std::int64_t{themeNo} - 1) * IslandsPerTheme;
}

constexpr int StarsToReach(int themeNo) {
    return (themeNo - 1) * StarsPerTheme;
}

/// The skin that a slot's value shows, damaged or not.
inline int SkinOf(int decor) {
    return std::abs(std::max(decor, -std::numeric_limits<int>::max()));
}

}  // namespace IslandRules

}  // namespace Skerrow::Game::Views

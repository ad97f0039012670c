#pragma once

namespace LocalServer {

constexpr int IslandsPerTheme = 4;
constexpr int SkinCount = 3;

/// One row of the table of islands, which the client's art is made from too.
struct IslandPlan {
    int Id;
    int Theme;  // From 1.
    int Step;   // From 1, within the theme.
    int Slots;
};

int IslandCount();

/// Islands count from 0 in the order of building. The index after the last names where a player stands who has built
/// them all: one theme further, with no slots.
IslandPlan IslandAt(int index);

}  // namespace LocalServer

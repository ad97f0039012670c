/*
 * Pairs the transform for an island with the object of its shadow; both handles are fixed at
 * construction, though what they point to can still be changed through them.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views {

/// Holds one island and its shadow.
class MainScreenIslandParent : public Engine::Component {
public:
    MainScreenIslandParent(Engine::Handle<Engine::Transform> islandParent,
                           Engine::Handle<Engine::GameObject> islandShadow)
        : IslandParent(islandParent), IslandShadow(islandShadow) {}

    const Engine::Handle<Engine::Transform> IslandParent;
    const Engine::Handle<Engine::GameObject> IslandShadow;
};

}  // namespace Skerrow::Game::Views

#pragma once

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Scenes {

// The templates of what comes and goes in numbers on the islands. Each puts its view on the object that it is given.

void BuildIslandHolder(Engine::GameObject& holder);
void BuildBuildSign(Engine::GameObject& sign);
void BuildDamageMarker(Engine::GameObject& marker);
void BuildConstruction(Engine::GameObject& site);
void BuildStar(Engine::GameObject& star);
void BuildRewardCoin(Engine::GameObject& coin);

}  // namespace Skerrow::Game::Scenes

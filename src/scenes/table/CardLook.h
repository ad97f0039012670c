#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Scenes {

/// The world units in one canvas unit of a card's art, which makes a card in the hand 0.72 x 1.02.
inline constexpr float CardUnit = 0.003f;

/// The template of a `CardView`. The card lies in the x-y plane and shows its face towards -z.
void BuildCard(Engine::GameObject& card);

/// From the ace up.
std::vector<Engine::Sprite> CardFaces();

}  // namespace Skerrow::Game::Scenes

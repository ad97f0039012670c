#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/Forward.h"

// The canvas of the table, whose parts each want a parent that covers the screen.

namespace Skerrow::Game::Scenes {

/// The middle of the row with the player's portrait, the put-down button and the chat button.
inline constexpr float ButtonRowY = -322;
inline constexpr float ButtonRowSideX = 432;

/// Centred on a point between the pile and the fan. On a tall screen it moves down about half as far as the fan.
Placement AboveFan(Engine::Vector2 point, Engine::Vector2 size);

RankSelectView& AddRankSelector(Parent parent);
PutDownCardsView& AddPutDownButton(Parent parent);

}  // namespace Skerrow::Game::Scenes

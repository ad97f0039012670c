#pragma once

#include "engine/scene/GameObject.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Scenes {

/// The two fans; the table's layout puts them in their places.
MyPlayerView& AddPlayerHand(Engine::GameObject& table);
OpponentView& AddOpponentHand(Engine::GameObject& table);

/// Add it after the opponent's fan.
OpponentCardInfoView& AddOpponentCardInfo(Engine::GameObject& table);

}  // namespace Skerrow::Game::Scenes

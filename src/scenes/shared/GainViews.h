#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/gains/GameCoinView.h"
#include "ui/table/gains/ItemViewsManager.h"
#include "ui/table/results/GameOverResultView.h"

namespace Skerrow::Game::Scenes {

// The looks of what a player wins at the table.

/// In a parent that covers the screen.
GameOverResultView& AddGameOverResult(Parent parent);

/// Icons that pop up in the middle of a parent that covers the screen, and leave for its bottom edge.
ItemViewsManager& AddItemViews(Parent parent);

/// Coins that leap from a point over the table towards the player, who sits at -z.
GameCoinView& AddGameCoins(Engine::GameObject& parent, Engine::Vector3 position);

}  // namespace Skerrow::Game::Scenes

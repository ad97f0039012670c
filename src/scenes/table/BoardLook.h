#pragma once

#include "engine/scene/GameObject.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Scenes {

/// The stock on the left, the pile in the middle and the waste on the right, with their marks on the cloth.
BoardView& AddBoard(Engine::GameObject& table);

DeckInfoView& AddDeckInfo(BoardView& board);
PileCardInfoView& AddPileInfo(BoardView& board);
PassView& AddPassDust(BoardView& board);

}  // namespace Skerrow::Game::Scenes

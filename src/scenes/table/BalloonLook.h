#pragma once

#include "engine/scene/GameObject.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Scenes {

/// Of the number on a small card in the balloon, in world units.
extern const float MiniCardFontSize;

BoardBalloonView& AddBalloon(BoardView& board);

/// The template of a `CardRepresentationView`.
void BuildCardRepresentation(Engine::GameObject& card);

}  // namespace Skerrow::Game::Scenes

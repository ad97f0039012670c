#pragma once

#include "engine/scene/Routine.h"
#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Controllers::Tutorial {

/// Lays the cards out before the camera, face up: a column for each rank, in which the suits rise one behind the other.
/// The cards stop where they are when the routine does.
Engine::Routine PresentAllCards(CardViewList cards, const Engine::Camera& camera);

}  // namespace Skerrow::Game::Controllers::Tutorial

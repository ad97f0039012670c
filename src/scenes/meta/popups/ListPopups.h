#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/news/NewsView.h"
#include "ui/meta/revenge/RevengeView.h"

namespace Skerrow::Game::Scenes {

// What other players have done to the player's islands; each popup comes with the template of its rows.

Views::RevengeView& AddRevengeView(Parent parent);
void BuildRevengeEntry(Engine::GameObject& row);

Views::NewsView& AddNewsView(Parent parent);
void BuildNewsEntry(Engine::GameObject& row);

}  // namespace Skerrow::Game::Scenes

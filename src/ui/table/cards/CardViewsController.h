#pragma once

#include "game/model/signals/GameSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Controllers {

/// Gives each card of a new game a view from the pool.
class CardViewsController {
public:
    CardViewsController(Engine::Pool<CardView>& pool, CardViewsData& cardViewsData)
        : _pool(pool), _cardViewsData(cardViewsData) {}

    void OnGameCardsGenerated(const GameCardsGeneratedSignal& signal);

private:
    Engine::Pool<CardView>& _pool;
    CardViewsData& _cardViewsData;
};

}  // namespace Skerrow::Game::Controllers

/*
 * Swaps the views when a new game's cards arrive: the old views return to the pool and are
 * forgotten before each new card is bound to a spawned view and registered.
 */
#include "ui/table/cards/CardViewsController.h"

#include "engine/di/Pool.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Controllers {

void CardViewsController::OnGameCardsGenerated(const GameCardsGeneratedSignal& signal) {
    for (CardView* view : _cardViewsData.GetCardViewEnumerable()) _pool.Despawn(*view);
    _cardViewsData.Clear();

    for (const CardPtr& card : signal.Cards) {
        CardView& view = _pool.Spawn();
        view.Bind(card);
        _cardViewsData.Add(card, view);
    }
}

}  // namespace Skerrow::Game::Controllers

#pragma once

#include "game/model/cards/CardBatch.h"
#include "game/model/cards/SkerrowCard.h"

namespace Skerrow::Game::Models {

/// The piles of the table.
struct SkerrowBoard {
    /// The stock; the next card to be drawn is the last one.
    CardBatch<SkerrowCard> Deck;
    /// The face-down cards of the running round, oldest first.
    CardBatch<SkerrowCard> Pile;
    CardBatch<SkerrowCard> Waste;
    /// The latest put-down; these are also the last cards of the pile.
    CardList LastPlayedCards;

    void Clear() {
        Deck.Clear();
        Pile.Clear();
        Waste.Clear();
        LastPlayedCards.clear();
    }
};

}  // namespace Skerrow::Game::Models

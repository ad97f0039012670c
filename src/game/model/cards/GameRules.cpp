/*
 * Builds the 32-card game deck, four suits of eight ranks from ace to eight, and writes ranks as
 * number text.
 */
#include "game/model/cards/GameRules.h"

#include "game/model/cards/SkerrowCard.h"

namespace Skerrow::Game::Models::GameRules {

CardList GetFullGameDeck() {
    CardList deck;
    deck.reserve(DeckCount);
    for (const Suit suit : IncludedSuits) {
        for (const Rank rank : IncludedRanks) deck.push_back(std::make_shared<SkerrowCard>(suit, rank));
    }
    return deck;
}

std::string RankToString(Rank rank) {
    return std::to_string(static_cast<int>(rank));
}

}  // namespace Skerrow::Game::Models::GameRules

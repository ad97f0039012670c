/*
 * Sets a card's identity and converts between cards and wire values.
 */
#include "game/model/cards/SkerrowCard.h"

namespace Skerrow::Game::Models {

void SkerrowCard::SetCard(Models::Rank rank, Models::Suit suit) {
    Suit = suit;
    Rank = rank;
    // Raised after both fields are stored, so a handler reads the new pair.
    OnCardSet.Raise();
}

int NetworkUtils::ToNetworkValue(const SkerrowCard& card) {
    return static_cast<int>(card.Suit) + static_cast<int>(card.Rank);
}

void NetworkUtils::SetCard(SkerrowCard& card, int networkCardValue) {
    constexpr int SuitStep = 100;
    // For 307 the remainder is rank 7, and 307 - 7 leaves 300, spades.
    const int rank = networkCardValue % SuitStep;
    card.SetCard(static_cast<Rank>(rank), static_cast<Suit>(networkCardValue - rank));
}

}  // namespace Skerrow::Game::Models

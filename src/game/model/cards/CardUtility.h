#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Models {

template <class T>
concept ICard = requires(T card) {
    card.Suit = Suit::None;
    card.Rank = Rank::None;
};

namespace CardUtility {

constexpr CardColor GetColor(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? CardColor::Red : CardColor::Black;
}

CardColor GetColor(const ICard auto& card) {
    return GetColor(card.Suit);
}

/// Compares values, unlike the card lists, which compare identities.
bool Equals(const ICard auto& card, const ICard auto& other) {
    return card.Suit == other.Suit && card.Rank == other.Rank;
}

/// All 52 cards, rank by rank. The game itself deals from GameRules::GetFullGameDeck.
template <ICard T>
std::vector<std::shared_ptr<T>> GetFullDeck() {
    std::vector<std::shared_ptr<T>> deck;
    for (int rank = static_cast<int>(Rank::Ace); rank <= static_cast<int>(Rank::King); ++rank) {
        for (const Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts}) {
            T& card = *deck.emplace_back(std::make_shared<T>());
            card.Suit = suit;
            card.Rank = static_cast<Rank>(rank);
        }
    }
    return deck;
}

}  // namespace CardUtility

}  // namespace Skerrow::Game::Models

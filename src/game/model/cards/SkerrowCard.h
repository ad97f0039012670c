#pragma once

#include "base/Event.h"
#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Models {

/// One physical card of the table; it carries a placeholder value until the server reveals the real one.
class SkerrowCard {
public:
    SkerrowCard() = default;
    SkerrowCard(Models::Suit suit, Models::Rank rank) : Suit(suit), Rank(rank) {}

    /// Gives the card its identity and announces it. Note that the rank comes first here.
    void SetCard(Models::Rank rank, Models::Suit suit);

    Base::Event<> OnCardSet;
    Models::Suit Suit = Models::Suit::None;
    Models::Rank Rank = Models::Rank::None;
};

/// On the wire a card is its suit plus its rank: 307 is the seven of spades.
namespace NetworkUtils {

int ToNetworkValue(const SkerrowCard& card);

/// Stores the value as it comes, also one that names no card.
void SetCard(SkerrowCard& card, int networkCardValue);

}  // namespace NetworkUtils

}  // namespace Skerrow::Game::Models

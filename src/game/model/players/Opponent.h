#pragma once

#include "game/model/players/ReactivePlayer.h"

namespace Skerrow::Game::Models {

/// The remote player; its cards are placeholders until the server reveals them.
class Opponent : public ReactivePlayer {
public:
    void OpponentStartedRound(IPlayer& player, const CardList& cards, Rank cardRank) override;
    void OpponentPutDownCard(IPlayer& player, const CardList& cards) override;
    void OpponentPassed(IPlayer& player, const CardPtr& drawnCard) override;
    void SkerrowCallFailed(IPlayer& loser, const CardList& cards) override;
    void SkerrowCallSucceeded(IPlayer& loser, const CardList& cards) override;

    /// Some cards from the front of the hand; the more the other player put down last, the fewer.
    CardList CreateRandomToBeOpenedCards() const;
    /// The first run of two or more cards of one rank, else the last card alone.
    CardList FindTheFirstGroupOfCards() const;
    /// The first card that differs in rank from both its neighbours, or null.
    CardPtr FindTheFirstSingleCard() const;

    // What the local player has put on the table.
    int LastOpenedCardCount = 0;
    int FieldCardCount = 0;
    Rank CurrentRank = Rank::None;
};

}  // namespace Skerrow::Game::Models

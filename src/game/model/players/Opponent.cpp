/*
 * Tallies the cards that the other player puts down and picks cards from this hand for a move. The
 * hooks keep the counts current, and the size of the last put-down then limits the random pick;
 * the pickers leave the hand unchanged.
 */
#include "game/model/players/Opponent.h"

#include <algorithm>

#include "base/Random.h"
#include "game/model/cards/GameRules.h"

namespace Skerrow::Game::Models {

void Opponent::OpponentStartedRound(IPlayer& player, const CardList& cards, Rank cardRank) {
    OpponentPutDownCard(player, cards);
    CurrentRank = cardRank;
}

void Opponent::OpponentPutDownCard(IPlayer&, const CardList& cards) {
    LastOpenedCardCount = static_cast<int>(cards.size());
    FieldCardCount += LastOpenedCardCount;
}

void Opponent::OpponentPassed(IPlayer&, const CardPtr&) {
    FieldCardCount = 0;
}

void Opponent::SkerrowCallFailed(IPlayer& loser, const CardList& cards) {
    ReactivePlayer::SkerrowCallFailed(loser, cards);
    FieldCardCount = 0;
}

void Opponent::SkerrowCallSucceeded(IPlayer& loser, const CardList& cards) {
    ReactivePlayer::SkerrowCallSucceeded(loser, cards);
    FieldCardCount = 0;
}

// A bound of 1 or less leaves no range to draw from, so one card is taken. The count is cut to the
// hand's size, and an empty hand gives an empty list.
CardList Opponent::CreateRandomToBeOpenedCards() const {
    const int bound = GameRules::MaxThrowableCardAmount - LastOpenedCardCount;
    const int count = bound > 1 ? Base::Random::Range(1, bound) : 1;
    return {Cards.begin(), Cards.begin() + std::min(count, Cards.Count())};
}

// With ranks 4, 7, 7, 9 the lone 4 is dropped at the first 7, and the 9 ends the search with both
// 7s in the run. An empty hand gives an empty list.
CardList Opponent::FindTheFirstGroupOfCards() const {
    CardList run;
    for (const CardPtr& card : Cards) {
        if (!run.empty() && run.back()->Rank != card->Rank) {
            if (run.size() >= 2) break;
            run.clear();
        }
        run.push_back(card);
    }
    return run;
}

CardPtr Opponent::FindTheFirstSingleCard() const {
    // The first and last cards lack a neighbour and are not candidates, so a hand of fewer than
    // three cards gives null. Ranks 4, 7, 9 give the 7.
    for (int i = 1; i + 1 < Cards.Count(); ++i) {
        const Rank rank = Cards[i]->Rank;
        if (rank != Cards[i - 1]->Rank && rank != Cards[i + 1]->Rank) return Cards[i];
    }
    return nullptr;
}

}  // namespace Skerrow::Game::Models

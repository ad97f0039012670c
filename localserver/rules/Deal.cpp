/*
 * Completes a partly fixed deal: the fixed cards are taken out of a full deck of 32 first, and
 * chance then fills both hands to 10 and the stock to 12 from what is left.
 */
#include "localserver/rules/Deal.h"

#include <stdexcept>

#include "localserver/Dice.h"

namespace LocalServer {
namespace {

Cards FullDeck() {
    Cards deck;
    for (int suit = 1; suit <= SuitCount; ++suit) {
        for (int rank = 1; rank <= RankCount; ++rank) deck.push_back(100 * suit + rank);
    }
    return deck;
}

void Withdraw(Cards& deck, const Cards& fixed, int room) {
    if (std::ssize(fixed) > room) throw std::invalid_argument("The deal puts too many cards in one place");
    for (const Card card : fixed) {
        // A card that is no longer in the deck erases nothing, so this one check catches both a
        // repeat and a number such as 109.
        if (std::erase(deck, card) == 0) throw std::invalid_argument("The deal repeats a card or invents one");
    }
}

void Fill(Cards& cards, int size, Cards& deck, Dice& dice) {
    while (std::ssize(cards) < size) cards.push_back(dice.Take(deck));
}

}  // namespace

Deal CompleteDeal(Deal fixed, Dice& dice) {
    Cards deck = FullDeck();
    // All fixed cards must leave the deck before the first draw, or chance could deal one of them
    // a second time.
    for (const Cards& hand : fixed.Hands) Withdraw(deck, hand, HandSize);
    Withdraw(deck, fixed.Stock, StockSize);

    for (Cards& hand : fixed.Hands) Fill(hand, HandSize, deck, dice);
    Fill(fixed.Stock, StockSize, deck, dice);
    if (!fixed.FirstSeat) fixed.FirstSeat = dice.Between(0, 1);
    return fixed;
}

}  // namespace LocalServer

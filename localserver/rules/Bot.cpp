#include "localserver/rules/Bot.h"

#include <algorithm>

#include "localserver/Dice.h"

namespace LocalServer {
namespace {

constexpr int PadPercent = 30;    // Slipping a false card in among true ones.
constexpr int BluffPercent = 55;  // Throwing on with no true card at all.

Cards OfRank(const Cards& cards, int rank) {
    Cards found;
    std::ranges::copy_if(cards, std::back_inserter(found), [rank](Card card) { return RankOf(card) == rank; });
    return found;
}

int CountOfRank(const Cards& cards, int rank) {
    return static_cast<int>(std::ranges::count(cards, rank, RankOf));
}

/// The card of another rank with the fewest companions, which is the hardest to get rid of honestly.
Card LoneliestCard(const Cards& hand, int exceptRank) {
    Cards others = hand;
    std::erase_if(others, [exceptRank](Card card) { return RankOf(card) == exceptRank; });
    return std::ranges::min(others, {}, [&](Card card) { return CountOfRank(others, RankOf(card)); });
}

/// Throws every held card of the rank, now and then with a false one on top.
Move ThrowRank(const Cards& hand, int rank, Dice& dice) {
    Cards cards = OfRank(hand, rank);
    const bool hasRoom = std::ssize(cards) < MostCardsInAThrow - 1 && hand.size() > cards.size() + 1;
    if (hasRoom && dice.Chance(PadPercent)) cards.push_back(LoneliestCard(hand, rank));
    return Move::Throw(std::move(cards), rank);
}

Move OpenRound(const Cards& hand, Dice& dice) {
    // Picking a card rather than a rank favours the ranks it holds most of.
    return ThrowRank(hand, RankOf(dice.Pick(hand)), dice);
}

/// How likely the bot is to call, in percent.
int Suspicion(const SeatView& view) {
    const int unseen = SuitCount - CountOfRank(view.Hand, view.Rank) - CountOfRank(view.OwnCardsInPile, view.Rank);
    if (view.LastThrowSize > unseen) return 100;

    const int claimedByOpponent = view.PileSize - static_cast<int>(view.OwnCardsInPile.size());
    if (claimedByOpponent > unseen) return 65;
    return (claimedByOpponent == unseen ? 25 : 8) + (view.OpponentHandSize <= 2 ? 20 : 0);
}

}  // namespace

Move ChooseBotMove(const SeatView& view, Dice& dice) {
    if (view.PileSize == 0) return OpenRound(view.Hand, dice);

    const int held = CountOfRank(view.Hand, view.Rank);
    if (held == std::ssize(view.Hand)) return Move::Throw(view.Hand, view.Rank);
    if (dice.Chance(Suspicion(view))) return Move::Call();
    if (held > 0) return ThrowRank(view.Hand, view.Rank, dice);

    const bool couldBeBelieved = view.Hand.size() > 1 && view.PileSize <= SuitCount;
    if (couldBeBelieved && dice.Chance(BluffPercent)) {
        return Move::Throw({LoneliestCard(view.Hand, view.Rank)}, view.Rank);
    }
    return Move::Pass();
}

}  // namespace LocalServer

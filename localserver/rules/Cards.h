#pragma once

#include <utility>
#include <vector>

namespace LocalServer {

/// A card as it travels: its suit (100, 200, 300 or 400) plus its rank (1 to 8).
using Card = int;
using Cards = std::vector<Card>;

constexpr int SuitCount = 4;
constexpr int RankCount = 8;
constexpr int HandSize = 10;
constexpr int StockSize = SuitCount * RankCount - 2 * HandSize;
constexpr int MostCardsInAThrow = 4;

constexpr int RankOf(Card card) {
    return card % 100;
}

/// What a player does on their turn.
struct Move {
    enum class Type { Throw, Pass, Call };

    static Move Throw(Cards cards, int rank) { return {Type::Throw, std::move(cards), rank}; }
    static Move Pass() { return {Type::Pass}; }
    static Move Call() { return {Type::Call}; }

    Type Kind = Type::Pass;
    Cards Thrown;
    int Rank = 0;  // Counts only for the throw that opens a round.
};

}  // namespace LocalServer

#pragma once

#include <array>
#include <optional>

#include "localserver/rules/Cards.h"
#include "localserver/rules/Deal.h"

namespace LocalServer {

constexpr int OtherSeat(int seat) {
    return 1 - seat;
}

/// What a legal move brought about.
struct MoveResult {
    Card Drawn = 0;           // By a pass.
    Cards Disclosed;          // By a call: the last throw.
    Cards Taken;              // By the loser of a call: the whole pile, in order.
    int Taker = 0;            // By a call: the loser's seat.
    bool BluffStood = false;  // The move let the other seat's false claim go by.
};

/// All that one seat can know of the game.
struct SeatView {
    Cards Hand;
    Cards OwnCardsInPile;
    int PileSize = 0;
    int Rank = 0;
    int LastThrowSize = 0;
    int OpponentHandSize = 0;
};

/// One game's cards and the rules that move them. It knows seats 0 and 1, but neither players nor time.
class Table {
public:
    /// The deal must be complete.
    explicit Table(Deal deal);

    /// Makes the move, or changes nothing and gives no result if the rules forbid it.
    std::optional<MoveResult> Play(int seat, const Move& move);

    const Cards& Hand(int seat) const { return _hands.at(seat); }
    const Cards& Stock() const { return _stock; }
    const Cards& Pile() const { return _pile; }
    const Cards& Waste() const { return _waste; }
    const Cards& LastThrow() const { return _lastThrow; }
    /// The running round's claim; 0 between rounds.
    int Rank() const { return _rank; }
    int TurnId() const { return _turnId; }
    int SeatOnTurn() const { return _seatOnTurn; }
    SeatView ViewFrom(int seat) const;

    bool IsOver() const;
    /// The seat with fewer cards, if there is one.
    std::optional<int> Leader() const;

private:
    std::optional<MoveResult> Throw(const Cards& cards, int openingRank);
    std::optional<MoveResult> Pass();
    std::optional<MoveResult> Call();
    bool LastClaimIsFalse() const;
    void EndRound();
    void GiveTurnTo(int seat);

    std::array<Cards, 2> _hands;
    std::array<Cards, 2> _thrownThisRound;
    Cards _stock;
    Cards _pile;
    Cards _waste;
    Cards _lastThrow;
    int _rank = 0;
    int _turnId = 1;
    int _seatOnTurn;
};

}  // namespace LocalServer

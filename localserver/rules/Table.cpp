/*
 * Plays a two-seat bluffing game: Play checks the turn and hands the move to Throw, Pass or Call,
 * which refuse a forbidden move before they change anything. Throws build up the pile under one
 * claimed rank. A pass sends the pile to the waste and a call sends it to the loser's hand, and
 * both end the round. Each accepted move finishes in GiveTurnTo, which also advances the turn id.
 */
#include "localserver/rules/Table.h"

#include <algorithm>

namespace LocalServer {
namespace {

void Append(Cards& target, const Cards& cards) {
    target.insert(target.end(), cards.begin(), cards.end());
}

bool AllOfRank(const Cards& cards, int rank) {
    return std::ranges::all_of(cards, [rank](Card card) { return RankOf(card) == rank; });
}

/// The hand without `cards`, unless one of them is not held or is named twice.
std::optional<Cards> Without(Cards hand, const Cards& cards) {
    for (const Card card : cards) {
        // The hand is a copy, so the real one stays whole on failure, and a card named twice is
        // not found the second time.
        if (std::erase(hand, card) == 0) return std::nullopt;
    }
    return hand;
}

}  // namespace

Table::Table(Deal deal)
    : _hands(std::move(deal.Hands)), _stock(std::move(deal.Stock)), _seatOnTurn(deal.FirstSeat.value()) {}

std::optional<MoveResult> Table::Play(int seat, const Move& move) {
    if (IsOver() || seat != _seatOnTurn) return std::nullopt;
    switch (move.Kind) {
        case Move::Type::Throw: return Throw(move.Thrown, move.Rank);
        case Move::Type::Pass: return Pass();
        case Move::Type::Call: return Call();
    }
    return std::nullopt;
}

SeatView Table::ViewFrom(int seat) const {
    return {.Hand = Hand(seat),
            .OwnCardsInPile = _thrownThisRound.at(seat),
            .PileSize = static_cast<int>(_pile.size()),
            .Rank = _rank,
            .LastThrowSize = static_cast<int>(_lastThrow.size()),
            .OpponentHandSize = static_cast<int>(Hand(OtherSeat(seat)).size())};
}

bool Table::IsOver() const {
    return _stock.empty() || _hands[0].empty() || _hands[1].empty();
}

std::optional<int> Table::Leader() const {
    if (_hands[0].size() == _hands[1].size()) return std::nullopt;
    return _hands[0].size() < _hands[1].size() ? 0 : 1;
}

std::optional<MoveResult> Table::Throw(const Cards& cards, int openingRank) {
    // Only the throw onto an empty pile chooses the rank; later ones keep the round's claim,
    // whatever rank the move carries.
    const int rank = _pile.empty() ? openingRank : _rank;
    if (cards.empty() || std::ssize(cards) > MostCardsInAThrow || rank < 1 || rank > RankCount) return std::nullopt;

    std::optional<Cards> rest = Without(_hands[_seatOnTurn], cards);
    // Nobody gets to call the throw that empties a hand, so it has to be true.
    if (!rest || (rest->empty() && !AllOfRank(cards, rank))) return std::nullopt;

    // Read before the last throw and the rank are overwritten. An opening throw follows an empty
    // one, which counts as true, so no bluff is reported.
    MoveResult result{.BluffStood = LastClaimIsFalse()};
    _hands[_seatOnTurn] = std::move(*rest);
    Append(_pile, cards);
    Append(_thrownThisRound[_seatOnTurn], cards);
    _lastThrow = cards;
    _rank = rank;
    GiveTurnTo(OtherSeat(_seatOnTurn));
    return result;
}

std::optional<MoveResult> Table::Pass() {
    // The stock has a front card here, because Play refuses every move once IsOver sees it empty.
    MoveResult result{.Drawn = _stock.front(), .BluffStood = LastClaimIsFalse()};
    _stock.erase(_stock.begin());
    _hands[_seatOnTurn].push_back(result.Drawn);
    Append(_waste, _pile);
    EndRound();
    GiveTurnTo(OtherSeat(_seatOnTurn));
    return result;
}

std::optional<MoveResult> Table::Call() {
    if (_pile.empty()) return std::nullopt;

    // If seat 0 calls and the claim was true, seat 1 wins: seat 0 takes the pile and seat 1 opens
    // the next round.
    const int winner = LastClaimIsFalse() ? _seatOnTurn : OtherSeat(_seatOnTurn);
    MoveResult result{.Disclosed = _lastThrow, .Taken = _pile, .Taker = OtherSeat(winner)};
    Append(_hands[result.Taker], _pile);
    EndRound();
    GiveTurnTo(winner);
    return result;
}

bool Table::LastClaimIsFalse() const {
    return !AllOfRank(_lastThrow, _rank);
}

void Table::EndRound() {
    _pile.clear();
    _lastThrow.clear();
    _thrownThisRound = {};
    _rank = 0;
}

void Table::GiveTurnTo(int seat) {
    _seatOnTurn = seat;
    ++_turnId;
}

}  // namespace LocalServer

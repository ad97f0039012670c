#pragma once

#include <array>
#include <optional>

#include "localserver/rules/Cards.h"

namespace LocalServer {

class Dice;

/// Where the cards lie when a game begins, and who moves first.
struct Deal {
    std::array<Cards, 2> Hands;  // By seat.
    Cards Stock;                 // In the order of drawing.
    std::optional<int> FirstSeat;
};

/// Leaves to chance whatever `fixed` does not settle. Throws if it repeats a card or holds too many.
Deal CompleteDeal(Deal fixed, Dice& dice);

}  // namespace LocalServer

#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models {

/// The values are the hundreds of a card's wire value.
NAMED_ENUM(Suit, None = 0, Clubs = 100, Diamonds = 200, Spades = 300, Hearts = 400);

NAMED_ENUM(Rank, None, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King);

NAMED_ENUM(CardColor, None, Black, Red);

}  // namespace Skerrow::Game::Models

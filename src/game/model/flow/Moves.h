#pragma once

#include <concepts>
#include <vector>

#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Models {

/// A move that the server has decided. Player is the one whose turn it was; card values are wire values.
template <class T>
concept IMove = requires(T move) {
    { move.MoveId } -> std::convertible_to<int>;
    { move.Player } -> std::same_as<IPlayer&>;
};

struct ThrowCardMove {
    int MoveId = 0;
    IPlayer& Player;
    int CardAmount = 0;
    Rank CardRank = Rank::None;
    /// Filled by the game for the local player; the opponent's cards are unknown.
    CardList Cards;
};

struct PassMove {
    int MoveId = 0;
    IPlayer& Player;
    /// The wire value of the card that the local player drew; 0 for the opponent's draw, which stays unknown.
    int DrawnCard = 0;
    int ClearedPileAmount = 0;
    /// The server passed for a player whose time ran out.
    bool IsTimeout = false;
};

/// A call of the last claim by Player.
struct SkerrowMove {
    int MoveId = 0;
    IPlayer& Player;
    /// The whole pile, in pile order.
    std::vector<int> Cards;
    /// The last put-down.
    std::vector<int> DisclosedCards;
    IPlayer& Winner;
    /// True when the caller was right, that is when the cards were not as claimed.
    bool IsClaimCorrect = false;
    int TotalPileAmountBeforeCall = 0;
};

}  // namespace Skerrow::Game::Models

/*
 * Tests whether every card in the hand has the rank to be claimed: the open round's, or the first
 * card's when no round is open.
 */
#include "game/model/players/MyPlayer.h"

#include <algorithm>

namespace Skerrow::Game::Models {

bool MyPlayer::IsLastMove(Rank currentRank) const {
    // An empty hand has no first card to take a rank from, so it is settled here.
    if (Cards.IsEmpty()) return currentRank == Rank::None;
    const Rank claim = currentRank == Rank::None ? Cards.First()->Rank : currentRank;
    return std::ranges::all_of(Cards, [claim](const CardPtr& card) { return card->Rank == claim; });
}

}  // namespace Skerrow::Game::Models

#pragma once

#include "game/model/players/ReactivePlayer.h"

namespace Skerrow::Game::Models {

/// The local player.
class MyPlayer : public ReactivePlayer {
public:
    /// Whether a truthful put-down of the whole hand could end the game; Rank::None means that no round is open.
    bool IsLastMove(Rank currentRank) const;
};

}  // namespace Skerrow::Game::Models

#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models {

/// At RoundStart the player on turn must open a round; in MidRound the pile holds cards under a claim.
NAMED_ENUM(GameState, None, RoundStart, MidRound, Over);

NAMED_ENUM(GameOverReason, None, DeckCardsDepleted, PlayerCardsDepleted);

/// LastMoveIsSkerrow is a put-down of the whole hand that is not all of the claimed rank.
NAMED_ENUM(InvalidMoveReason, None, LastMoveIsSkerrow);

}  // namespace Skerrow::Game::Models

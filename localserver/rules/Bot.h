#pragma once

#include "localserver/rules/Table.h"

namespace LocalServer {

/// A legal move for the seat on turn. The bot bluffs and counts, but remembers nothing of earlier rounds.
Move ChooseBotMove(const SeatView& view, Dice& dice);

}  // namespace LocalServer

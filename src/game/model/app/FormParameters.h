#pragma once

#include <cstddef>

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Forms {

NAMED_ENUM(FeedbackParameter, Email, Description);

NAMED_ENUM(NicknameParameter, Nickname);

/// The length of a nickname in characters, wherever the player types one.
inline constexpr std::size_t ShortestNickname = 3;
inline constexpr std::size_t LongestNickname = 12;

}  // namespace Skerrow::Game::Models::Forms

#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Forms {

NAMED_ENUM(FeedbackParameter, Email, Description);

NAMED_ENUM(NicknameParameter, Nickname);

}  // namespace Skerrow::Game::Models::Forms

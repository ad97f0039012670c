#pragma once

#include <string>

#include "ui/table/constants/InTextSprites.h"

namespace Skerrow::Game::Views {

/// What floats up from the button of a challenge that has been accepted.
inline std::string StartSpentText() {
    return "-1  " + InTextSprites::GetInTextSprite(InTextSprite::Start);
}

}  // namespace Skerrow::Game::Views

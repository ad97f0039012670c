#pragma once

#include <array>

#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Constants {

namespace AdRewardConstants {

/// The numbers of starts at which an ad is offered for more.
inline constexpr std::array ShowAdRewardEnergy{0, 5};

}  // namespace AdRewardConstants

namespace NetworkConstants {

/// In seconds.
inline constexpr float ClaimSkerrowDelay = 3;

}  // namespace NetworkConstants

}  // namespace Skerrow::Game::Views::Constants

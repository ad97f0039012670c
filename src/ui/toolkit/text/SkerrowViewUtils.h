#pragma once

#include <cstdint>
#include <string>

#include "game/model/rewards/RewardEntry.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Utilities::SkerrowViewUtils {

/// Rich text, with a narrow gap between the thousands.
std::string ToSkerrowString(std::int64_t number);

/// A count from the server as a pill or badge shows it: never below 0, and no more than its room holds.
std::int64_t ShownCount(std::int64_t count, std::int64_t most);

/// The most that a badge shows legibly.
inline constexpr std::int64_t MostOnBadge = 99;
/// The most that a meter's counts show, in their two digits.
inline constexpr std::int64_t MostInMeter = 99;
/// The most stars that a plate or a row shows legibly.
inline constexpr std::int64_t MostStars = 99'999;
/// The most that a reward, a gain or a price shows legibly, with its gaps between the thousands.
inline constexpr std::int64_t MostAmount = 999'999'999;

/// The counter of the main screen that shows this kind of reward, or `None`.
MainScreenStatus ToStatusType(RewardEntryType type);

}  // namespace Skerrow::Game::Views::Utilities::SkerrowViewUtils

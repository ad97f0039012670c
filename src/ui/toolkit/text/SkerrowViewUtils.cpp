/*
 * Converts numbers and reward kinds into what the views display.
 */
#include "ui/toolkit/text/SkerrowViewUtils.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"

namespace Skerrow::Game::Views::Utilities::SkerrowViewUtils {

std::string ToSkerrowString(std::int64_t number) {
    // The format groups thousands with commas, and each comma becomes a space tag, so the label
    // must read rich text.
    return Base::ReplaceAll(Base::ToString(number, "N0"), ",", "<space=0.2em>");
}

std::int64_t ShownCount(std::int64_t count, std::int64_t most) {
    // With a most of 99, -5 gives 0 and 250 gives 99. The most must not be negative.
    return std::clamp<std::int64_t>(count, 0, most);
}

MainScreenStatus ToStatusType(RewardEntryType type) {
    switch (type) {
        case RewardEntryType::Coin: return MainScreenStatus::Coin;
        case RewardEntryType::Start: return MainScreenStatus::Start;
        case RewardEntryType::Defence: return MainScreenStatus::Defence;
        case RewardEntryType::Attack: return MainScreenStatus::Attack;
        case RewardEntryType::Raid: return MainScreenStatus::Raid;
        // A kind without a case of its own ends up here.
        default: return MainScreenStatus::None;
    }
}

}  // namespace Skerrow::Game::Views::Utilities::SkerrowViewUtils

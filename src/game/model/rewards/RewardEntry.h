#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// The values are those of the wire's item types.
NAMED_ENUM(RewardEntryType, Coin, Start, Defence, Attack, Raid, Decor);

/// Up to WinnerBonus the values are those of the wire's reward kinds.
NAMED_ENUM(PendingRewardType, GameEnd, ThemeReward, Attack, Raid, WinnerBonus, Revenge = 6);

struct RewardEntry {
    RewardEntryType Type = RewardEntryType::Coin;
    std::int64_t Amount = 0;

    bool operator==(const RewardEntry&) const = default;
};

}  // namespace Skerrow::Game::Models::Data

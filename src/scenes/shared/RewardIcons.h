#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Scenes {

/// The picture of each kind of reward, in the order of the kinds' values.
inline constexpr std::array<std::pair<RewardEntryType, std::string_view>, 6> RewardIconKeys{{
    {RewardEntryType::Coin, "icon/coin"},
    {RewardEntryType::Start, "icon/start"},
    {RewardEntryType::Defence, "icon/shield"},
    {RewardEntryType::Attack, "icon/attack"},
    {RewardEntryType::Raid, "icon/raid"},
    {RewardEntryType::Decor, "icon/decor"},
}};

}  // namespace Skerrow::Game::Scenes

#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Constants {

NAMED_ENUM(InTextSprite, None, Defence, Start, Coin, Attack, Raid);

/// The pictures of the rewards that can stand inside a text.
namespace InTextSprites {

inline constexpr std::string_view DefenseIcon = "Shield";
inline constexpr std::string_view StartIcon = "StartIcon";
inline constexpr std::string_view CoinIcon = "CoinIcon";
inline constexpr std::string_view AttackIcon = "AttackIcon";
inline constexpr std::string_view RaidIcon = "RaidIcon";

/// The rich-text tag; empty for `None`.
std::string GetInTextSprite(InTextSprite icon);

}  // namespace InTextSprites

}  // namespace Skerrow::Game::Views::Constants

#pragma once

/// The timing of a reward card that is turned over, in seconds.

namespace Skerrow::Game::Views::CollectViewConstants {

inline constexpr float CardFlipDuration = 1;
inline constexpr float CardFlipRotationDuration = 0.6f;
inline constexpr float CardFlipScaleDuration = 0.6f;
inline constexpr float CardContentAppearDelay = 0.25f;
inline constexpr float CardFlyStayDuration = 0.25f;
inline constexpr float TotalCardFlyDisappearDelay = CardFlipDuration + CardFlyStayDuration;
inline constexpr float CardContentDisappearDuration = 1;
inline constexpr float CardBodyDisappearDuration = 0.25f;
inline constexpr float CardStayDuration = 2;

}  // namespace Skerrow::Game::Views::CollectViewConstants

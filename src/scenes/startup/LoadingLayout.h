#pragma once

/// Heights from the middle of the loading screen, which the views that lie over it keep to as well.

namespace Skerrow::Game::Scenes::LoadingLayout {

inline constexpr float LogoY = 400;
inline constexpr float CardsY = -200;
inline constexpr float CaptionY = -490;
inline constexpr float ButtonY = -720;

/// How long the cover takes to come or to go, in seconds.
inline constexpr float FadeSeconds = 0.35f;

}  // namespace Skerrow::Game::Scenes::LoadingLayout

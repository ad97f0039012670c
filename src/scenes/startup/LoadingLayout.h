#pragma once

/// Heights from the middle of the loading screen, which the views that lie over it keep to as well.

namespace Skerrow::Game::Scenes::LoadingLayout {

inline constexpr float LogoY = 400;
inline constexpr float CardsY = -200;
inline constexpr float CaptionY = -490;
inline constexpr float ButtonY = -720;

}  // namespace Skerrow::Game::Scenes::LoadingLayout

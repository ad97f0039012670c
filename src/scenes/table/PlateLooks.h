#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/Forward.h"
#include "ui/table/plates/PlayerPlatesView.h"

namespace Skerrow::Game::Scenes {

/// The middle of the opponent's portrait, from the middle of the screen's top edge.
inline constexpr Engine::Vector2 OpponentPortraitPoint{-170, -108};

struct PlayerPlates {
    PlayerPlatesView& Root;
    TimerView& Timer;
    LowerDisplayView& LowerDisplay;
    /// Under the player's portrait, just above the fan.
    Engine::RectTransform& PlayerName;
};

/// Both players' portraits and names, with the turn clock as a ring around each, in a parent that covers the screen.
PlayerPlates AddPlayerPlates(Parent screen, Ui::Picture opponentPortrait);

}  // namespace Skerrow::Game::Scenes

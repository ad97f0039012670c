#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/hud/MainScreenBottomView.h"
#include "ui/meta/hud/MainScreenPlayButtonView.h"
#include "ui/meta/hud/MainScreenStartView.h"
#include "ui/meta/hud/MainScreenStatusView.h"
#include "ui/meta/hud/MainScreenTooltipView.h"
#include "ui/meta/hud/MainScreenView.h"
#include "ui/meta/state/RewardTargetsData.h"

namespace Skerrow::Game::Scenes {

/// What lies over the islands: counters and panel buttons at the top, and the ways to play at the bottom.
struct Hud {
    Views::MainScreenView& RootView;
    Views::MainScreenStatusView& StatusView;
    Views::MainScreenBottomView& BottomView;
    Views::MainScreenStartView& StartView;
    Views::MainScreenPlayButtonView& PlayButtonView;
    Views::MainScreenTooltipView& TooltipView;
    Views::RewardTargetsData& RewardTargets;
};

/// In a parent that covers the screen.
Hud BuildHud(Parent parent);

}  // namespace Skerrow::Game::Scenes

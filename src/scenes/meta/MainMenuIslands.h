/*
 * Groups references to the island views, which belong to objects in the scene, so a copy names the
 * same ones.
 */
#pragma once

#include "scenes/meta/MainMenuStage.h"
#include "ui/meta/attack/MainScreenTargetIslandView.h"
#include "ui/meta/building/BuildPanel.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"
#include "ui/meta/map/IslandPhotoBooth.h"
#include "ui/meta/map/MapView.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"
#include "ui/meta/unlock/NewIslandUnlockView.h"

namespace Skerrow::Game::Scenes {

/// The views of the islands, and of all that happens on them.
struct MainMenuIslands {
    Views::MainScreenThemeApplier& ThemeApplier;
    Views::MainScreenIslandsView& Carousel;
    Views::MainScreenTargetIslandView& TargetIsland;
    Views::IslandPhotoBooth& PhotoBooth;
    Views::MapView& Map;
    Views::BuildPanel& BuildPanel;
    Views::NewIslandUnlockView& NewIslandUnlock;
};

// The HUD must be built first: the map is given the status view's map button, and the unlock view
// its menu button.
MainMenuIslands BuildMainMenuIslands(const MainMenuStage& stage, const Views::MainScreenStatusView& statusView);

}  // namespace Skerrow::Game::Scenes

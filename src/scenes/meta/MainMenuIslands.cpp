#include "scenes/meta/MainMenuIslands.h"

#include "engine/ui/Ui.h"
#include "scenes/meta/islands/AttackLook.h"
#include "scenes/meta/islands/BuildPanelLook.h"
#include "scenes/meta/islands/CelebrationLook.h"
#include "scenes/meta/islands/IslandTemplates.h"
#include "scenes/meta/islands/MapLook.h"
#include "scenes/meta/islands/ThemeLook.h"
#include "ui/meta/hud/MainScreenStatusView.h"
#include "ui/toolkit/input/ClickableManager.h"

namespace Skerrow::Game::Scenes {
namespace {

using Views::MainScreenIslandsView;

/// Just enough to keep the neighbours off the widest screen.
constexpr float InterIslandDistance = 3.5f;

MainScreenIslandsView& AddCarousel(const MainMenuStage& stage, Engine::GameObject& banner) {
    Engine::GameObject& carousel = stage.World.Object().AddChild("Carousel");
    return carousel.AddComponent<MainScreenIslandsView>(MainScreenIslandsView::Parts{
        .IslandsParent = carousel.AddChild("Islands").Transform(),
        .InterIslandDistance = InterIslandDistance,
        .IslandParentTemplate = BuildIslandHolder,
        .IslandBannerObject = banner,
    });
}

}  // namespace

MainMenuIslands BuildMainMenuIslands(const MainMenuStage& stage, const Views::MainScreenStatusView& statusView) {
    Engine::Scene& scene = stage.World.Object().Scene();
    Engine::RectTransform& banner = Ui::AddRect(stage.Sky, "Banner");
    stage.World.Object().AddComponent<ClickableManager>(Layers::Clickables());

    return {.ThemeApplier = AddThemeApplier(stage, banner),
            .Carousel = AddCarousel(stage, banner.Object()),
            .TargetIsland = AddTargetIsland(scene),
            .PhotoBooth = AddPhotoBooth(scene),
            .Map = AddMap(stage, statusView.MapButton()),
            .BuildPanel = AddBuildPanel(stage.Panels),
            .NewIslandUnlock = AddNewIslandUnlock(stage, {statusView.MenuButton()})};
}

}  // namespace Skerrow::Game::Scenes

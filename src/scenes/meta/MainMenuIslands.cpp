#include "scenes/meta/MainMenuIslands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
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

/// On a window wider than the game, lets all that the row holds go on beside the game's area while it is swiped, fading
/// out, so that an island is not cut off at the area's edge. The band grows with the row's distance from its rest, up
/// to a fifth of the area, and so neighbours at rest stay hidden. On a phone it leaves them alone.
class FadingBesideTheGame : public Engine::Component {
public:
    FadingBesideTheGame(const Engine::Camera& camera, const MainScreenIslandsView& carousel)
        : _camera(camera), _carousel(carousel) {}

private:
    static constexpr float MostBand = 0.2f;

    // Every frame while the row is away, since islands, decors and effects come and go; at rest they have none.
    void OnLateUpdate() override {
        if (!_camera.HasRoomBeside()) return;
        const Engine::Transform& row = _carousel.IslandsParent();
        const int index = _carousel.CurrentIndex();
        const float away = index < 0 ? 0 : std::abs(row.LocalPosition().X - _carousel.ScrollX(index));
        const float band = std::min(away / _camera.ViewSizeAt(MainMenuStage::Distance).X, MostBand);
        if (std::exchange(_band, band) == 0 && band == 0) return;
        // Back at rest, what was hidden meanwhile is reset too, lest it come back fading beside the game. A backdrop
        // ignores the band.
        const auto search = band > 0 ? Engine::Search::ActiveOnly : Engine::Search::All;
        for (Engine::Renderer* renderer : row.Object().FindAllInChildren<Engine::Renderer>(search)) {
            renderer->SetFadeBeyond(band);
        }
    }

    const Engine::Camera& _camera;
    const MainScreenIslandsView& _carousel;
    float _band = 0;
};

MainScreenIslandsView& AddCarousel(const MainMenuStage& stage, Engine::GameObject& banner) {
    Engine::GameObject& carousel = stage.World.Object().AddChild("Carousel");
    auto& view = carousel.AddComponent<MainScreenIslandsView>(MainScreenIslandsView::Parts{
        .IslandsParent = carousel.AddChild("Islands").Transform(),
        .InterIslandDistance = InterIslandDistance,
        .IslandParentTemplate = BuildIslandHolder,
        .IslandBannerObject = banner,
    });
    carousel.AddComponent<FadingBesideTheGame>(stage.MainCamera, view);
    return view;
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

#include "scenes/meta/islands/ThemeLook.h"

#include <array>

#include "engine/assets/Assets.h"
#include "scenes/kit/Kit.h"
#include "scenes/meta/islands/SpriteCrossFade.h"
#include "scenes/shared/SharedViews.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using Views::MainScreenThemeApplier;

/// The size that backdrops are drawn at; frames are as wide.
constexpr Vector2 ArtSize{1440, 1920};

/// Holds pictures to the camera, so that they cover its view whatever its shape, and do not shake with it. Where the
/// game keeps to a part of the window, its backdrops go on to the window's edges, mirrored.
class ScreenCover : public Component {
public:
    explicit ScreenCover(Camera& camera) : _camera(camera) {
        Transform().SetLocalPosition({0, 0, MainMenuStage::Distance});
    }

    Engine::Transform& Middle = Object().AddChild("Middle").Transform();
    Engine::Transform& Top = Object().AddChild("Top").Transform();
    Engine::Transform& Bottom = Object().AddChild("Bottom").Transform();

    void Widen(SpriteRenderer& backdrop) {
        backdrop.SetFit(SpriteFit::Mirrored).SetBackdrop(true);
        _backdrops.push_back(&backdrop);
    }

    /// Drawn only beside the game, behind what is drawn in its area.
    void WidenBeside(SpriteRenderer& backdrop) {
        Widen(backdrop);
        backdrop.SetBackdrop(Backdrop::Beside);
    }

private:
    void OnLateUpdate() override {
        // Every frame, since a theme's sprites come with their own heights.
        const float window = _camera.WindowViewSizeAt(MainMenuStage::Distance).X;
        const Vector2 view = _camera.ViewSizeAt(MainMenuStage::Distance);
        for (SpriteRenderer* backdrop : _backdrops) {
            const float scale = backdrop->Transform().WorldScale().X / Transform().WorldScale().X;
            const float height = backdrop->Sprite().Size.Y / SpriteRenderer::CanvasUnitsPerWorldUnit;
            backdrop->SetSize({window / scale, height});
        }

        if (std::exchange(_view, view) == view) return;

        const Vector2 fit = view / ArtSize * SpriteRenderer::CanvasUnitsPerWorldUnit;
        const float natural = SpriteRenderer::CanvasUnitsPerWorldUnit / MainMenuStage::CanvasUnitsPerWorldUnit;
        const Vector3 frameScale = Vector3::One * std::max(fit.X, natural);
        Middle.SetLocalScale(Vector3::One * std::max(fit.X, fit.Y));
        Top.SetLocalPosition({0, view.Y / 2, 0}).SetLocalScale(frameScale);
        Bottom.SetLocalPosition({0, -view.Y / 2, 0}).SetLocalScale(frameScale);
    }

    Camera& _camera;
    Vector2 _view;
    std::vector<SpriteRenderer*> _backdrops;
};

SpriteRenderer& AddThemeSprite(Transform& parent, std::string name, int order) {
    GameObject& object = parent.Object().AddChild(std::move(name));
    auto& renderer = object.AddComponent<SpriteRenderer>(Sprite{}, order);
    object.AddComponent<SpriteCrossFade>();
    return renderer;
}

/// The clouds have a canvas of their own, since they lie between the islands and the frames.
RectTransform& AddTopClouds(const MainMenuStage& stage) {
    Canvas& canvas = Ui::AddCanvas(stage.World.Object().Scene().AddObject("Clouds"), "CloudCanvas", stage.MainCamera);
    canvas.SetDistance(MainMenuStage::Distance).SetSortingOrder(MainMenuOrder::Clouds);
    Image& clouds = Ui::AddImage(canvas, "TopClouds", "main/top-clouds", Place::Top(300));
    clouds.SetBlocksPointer(false);
    // A wide window sees the bank go on to its edges.
    canvas.SetBackdrop(true);
    clouds.SetMirroredBeside(clouds.Sprite(), Kit::CopiesBeside);
    return clouds.RectTransform();
}

/// Where a picture of a theme's animation rests, and how large it is.
struct SkyPlace {
    Vector3 Viewport;
    Vector3 Offset;
    float Scale;
};

// The first two are the desert's sun and its glow, which its animation lines up by their height in the world.
constexpr std::array<SkyPlace, 6> SkyPlaces{{
    {{0.5f, 0.5f, 19}, {0, 4.2f, 2.1f}, 0.75f},
    {{0.5f, 0.5f, 19}, {0, 4.2f, 2.1f}, 0.7f},
    {{0.5f, 0.5f, 19}, {}, 0.65f},
    {{0.18f, 0.35f, 19}, {}, 0.65f},
    {{0.5f, 0.5f, 19}, {}, 0.55f},
    {{0.75f, 0.345f, 19}, {}, 0.5f},
}};

Views::AnimationImages AddAnimatedImages(const MainMenuStage& stage) {
    GameObject& sky = stage.World.Object().AddChild("AnimatedSky");
    Views::AnimationImages images;
    for (const SkyPlace& place : SkyPlaces) {
        GameObject& holder = sky.AddChild("Holder");
        holder.Transform().SetLocalScale(Vector3::One * place.Scale);
        GameObject& image = holder.AddChild(std::to_string(images.size() + 1));
        image.AddComponent<ViewportAdapter>(place.Viewport, place.Offset);
        // The glow lies behind the sun.
        images.emplace_back(
            image.AddComponent<SpriteRenderer>(Sprite{}, MainMenuOrder::Scenery - (images.size() == 1)));
    }
    return images;
}

}  // namespace

MainScreenThemeApplier& AddThemeApplier(const MainMenuStage& stage, RectTransform& bannerParent) {
    auto& cover = stage.MainCamera.Object().AddChild("Dressing").AddComponent<ScreenCover>(stage.MainCamera);
    SpriteRenderer& background = AddThemeSprite(cover.Middle, "Background", MainMenuOrder::Backdrop);
    background.SetFit(SpriteFit::Tiled);
    SpriteRenderer& sides = AddThemeSprite(background.Transform(), "Sides", MainMenuOrder::BesideBackdrop);
    cover.WidenBeside(sides);
    SpriteRenderer& top = AddThemeSprite(cover.Top, "TopFrame", MainMenuOrder::Frames);
    SpriteRenderer& bottom = AddThemeSprite(cover.Bottom, "BottomFrame", MainMenuOrder::Frames);
    cover.Widen(top);
    cover.Widen(bottom);
    stage.MainCamera.SetClearColor(Palette::Sky);

    Image& banner = Ui::AddIcon(bannerParent, "IslandBanner", "main/banner-mine",
                                Place::Around(Anchor::Top, {10, -250}, {640, 156}));
    banner.Object().SetActive(false);

    return stage.World.Object()
        .AddChild("ThemeApplier")
        .AddComponent<MainScreenThemeApplier>(MainScreenThemeApplier::Parts{
            .Camera = stage.MainCamera,
            .TopSprite = top,
            .BottomSprite = bottom,
            .Background = background,
            .BackgroundSides = sides,
            .BackgroundViewportAdapter =
                background.Object().AddComponent<ViewportAdapter>(Vector3{0.5f, 0.5f, MainMenuStage::Distance}),
            .TopClouds = {AddTopClouds(stage)},
            .AnimatedImages = AddAnimatedImages(stage),
            .IslandBannerImage = banner,
            .IslandBannerText = Kit::AddLabel(banner, "Title", "", 40, Place::Center({370, 110}, {46, 8})),
            .Avatar = AddAvatar(banner, "Avatar", Place::Center({136, 136}, {-218, 8})),
            .MyIslandBannerData = {Assets::GetSprite("main/banner-mine"), TextStyles::Label},
            .OpponentIslandBannerData = {Assets::GetSprite("main/banner-opponent"),
                                         TextStyles::Outlined(Palette::Paper)},
        });
}

}  // namespace Skerrow::Game::Scenes

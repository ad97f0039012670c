/*
 * Builds the map, a vertical row of theme cards over drifting clouds, and the booth in which
 * islands are photographed. AddMap makes the clouds, one card for each theme, the scroll and the
 * close button, and gathers the handles for MapView. Each card's own view receives its texts, lock
 * and picture renderers. AddPhotoBooth is independent of the map: it sets up a separate layer with
 * a camera that draws into a texture. Cards and clouds are laid out in canvas units under art
 * spaces, while scroll and camera distances are converted to world units.
 */
#include "scenes/meta/islands/MapLook.h"

#include <cmath>

#include "base/Format.h"
#include "engine/render/RenderTexture.h"
#include "scenes/kit/Kit.h"
#include "scenes/meta/islands/Props.h"
#include "ui/meta/islands/IslandRules.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using namespace Props;
using Views::MapElementView;
using Views::MapView;

constexpr Vector2 CardSize{800, 980};
// Measured from middle to middle. Cards are 980 high, so 1200 - 980 = 220 is left between two of
// them for the stepping stones.
constexpr float CardDistance = 1200;
constexpr float PhotoSize = 680;
constexpr Vector2 PhotoPosition{0, -10};
constexpr int PhotoPixels = 512;

// Each name is one sorting order above the one before it, so inserting a name shifts all that
// follow.
enum CardOrder { Path = MainMenuOrder::Decors, Card, Backing, Photo, Plate, Icon, Writing };

struct Lock {
    GameObject& Root;
    Text& Stars;
};

// Positions are relative to the photo's middle. Seal and plate use the order Plate, which is above
// Photo, so the lock covers the picture. The root is returned to be switched as a whole, and the
// text to be filled in.
Lock AddLock(GameObject& art) {
    Transform& lock = AddPivot(art, "Lock", PhotoPosition);
    AddProp(lock, "Seal", "map/number", Plate).At({0, 30}).Zoomed(1.8f);
    AddProp(lock, "Padlock", "icon/lock", Icon).At({0, 36}).Zoomed(1.15f);
    AddProp(lock, "Plate", "main/meter-plate", Plate).At({10, -170}).Sized({250, 96});
    AddProp(lock, "Star", "icon/star", Icon).At({-96, -166}).Zoomed(1.05f);
    return {lock.Object(), AddLabel(lock, "StarsNeeded", 64, TextStyles::Label, Writing, {40, -170}, 150)};
}

/// Stepping stones up to the next card.
void AddPath(GameObject& art) {
    // From this card's middle, the gap runs from 490, its own top edge, to 710, the lower edge of
    // the next card. The last theme gets no stones, since nothing follows it.
    for (const float height : {572.f, 620.f, 668.f})
        AddProp(art, "Step", "ui/circle", Path).At({0, height}).Zoomed(0.15f);
}

MapElementView& AddCard(GameObject& map, int themeNo) {
    GameObject& card = map.AddChild(Base::Format("ThemeCard{0}", themeNo));
    GameObject& art = AddArtSpace(card, "Art");
    if (themeNo < Views::IslandRules::ThemeCount) AddPath(art);

    const Prop paper = AddProp(art, "Card", "map/card", Card).Sized(CardSize);
    const Prop ribbon = AddProp(art, "Ribbon", "ui/ribbon-accent", Plate).At({0, 466}).Sized({560, Kit::RibbonHeight});
    // The backing is 680 by 660 and the photo 650 by 650 around the same point, which leaves a rim
    // of 15 at the sides and 5 above and below.
    const Prop backing =
        AddProp(art, "Backing", "map/preview", Backing).At(PhotoPosition).Sized({PhotoSize, PhotoSize - 20});
    // It starts without a sprite; the card's view holds the renderer to put one in.
    const Prop photo = AddProp(art, "Photo", {}, Photo).At(PhotoPosition).Sized(Vector2::One * (PhotoSize - 30));
    const Lock lock = AddLock(art);
    lock.Root.SetActive(false);

    // Only these four renderers are handed over for greying. The stones and the lock's pictures
    // are not among them.
    return card.AddComponent<MapElementView>(MapElementView::Parts{
        .ThemeNoText = AddLabel(art, "ThemeNo", 60, TextStyles::Label, Writing, {0, 482}),
        .ThemeNameText = AddLabel(art, "ThemeName", 60, TextStyles::Body, Writing, {0, 364}, PhotoSize),
        .IslandNumbersText = AddLabel(art, "IslandNumbers", 48, TextStyles::Muted, Writing, {0, -390}),
        .UnlockNumber = lock.Stars,
        .UnlockNumberObject = lock.Root,
        .PreviewRenderer = photo.Picture,
        .PreviewBackground = backing.Picture,
        .GrayscaleRenderers = {paper.Picture, ribbon.Picture, backing.Picture, photo.Picture},
    });
}

/// Shows an object only while the window is wider than the game's area.
class BesideTheGame : public Component {
public:
    BesideTheGame(const Camera& camera, GameObject& shown) : _camera(camera), _shown(shown) {}

private:
    void OnLateUpdate() override {
        const bool wide = _camera.HasRoomBeside();
        // Checked every frame, but the object is switched only when the answer changes.
        if (_shown.IsActive() != wide) _shown.SetActive(wide);
    }

    const Camera& _camera;
    GameObject& _shown;
};

/// They lie behind the backdrop and the scenery beside it, and so are seen only on the map, which has neither. A wide
/// window sees more of them, as many to the width, on either side.
void AddClouds(GameObject& map, const Camera& camera) {
    constexpr float Rate = 0.55f;
    constexpr float Width = 1700;
    GameObject& sky = AddArtSpace(map, "Sky");
    // Made inactive, so that a phone's clouds are what they always were.
    GameObject& beside = sky.AddChild("Beside").SetActive(false);
    // The rate follows the strip's width, to keep the density even: 0.55 a second for 1700 units,
    // about 0.5 for 1550 and 0.57 for 1750. The emitter stands in the middle of its strip.
    const auto addClouds = [&](GameObject& parent, std::string name, float from, float to) {
        ParticleEmitter& clouds = AddEmitter(parent, std::move(name),
                                             {.Pictures = Pictures({"main/cloud-1", "main/cloud-2"}),
                                              .Looping = true,
                                              .Prewarmed = true,
                                              .Rate = Rate * ((to - from) / Width),
                                              .Area = {to - from, 2300, 0},
                                              .Direction = Vector3::Right,
                                              .Speed = {12, 30},
                                              .Lifetime = 26,
                                              .Width = {240, 440},
                                              .FadeIn = 0.06f,
                                              .FadeOut = 0.06f},
                                             MainMenuOrder::MapClouds, {(from + to) / 2, 0});
        clouds.SetBackdrop(true);
    };
    // The three strips meet at -1050 and 650 without overlapping. The middle one leans 200 to the
    // left, as clouds drift 312 to 780 units to the right in their 26 s.
    addClouds(sky, "Clouds", -1050, 650);
    addClouds(beside, "Clouds", -2600, -1050);
    addClouds(beside, "Clouds", 650, 2400);
    // It sits on the sky and not on the object that it switches off, so it is not switched off
    // itself.
    sky.AddComponent<BesideTheGame>(camera, beside);
}

}  // namespace

MapView& AddMap(const MainMenuStage& stage, Button& mapButton) {
    GameObject& map = stage.World.Object().AddChild("Map");
    AddClouds(map, stage.MainCamera);

    std::vector<Handle<MapElementView>> cards;
    for (int themeNo = 1; themeNo <= Views::IslandRules::ThemeCount; ++themeNo)
        cards.emplace_back(AddCard(map, themeNo));
    // The map object is in world units, so the card distance has to be converted here.
    auto& scroll = map.AddComponent<ScrollSnap>(ScrollSnap::Layout{
        .Content = AddPivot(map, "Cards"),
        .InterDistance = CardDistance / MainMenuStage::CanvasUnitsPerWorldUnit,
        .IsVertical = true,
    });

    // The button belongs to the HUD, so it stays in place while the cards scroll.
    Button& close = Kit::AddCloseButton(Ui::AddRect(stage.Hud, "MapControls", Place::Fill(100)));
    return map.AddComponent<MapView>(
        MapView::Parts{.Scroll = scroll, .Elements = std::move(cards), .MapButton = mapButton, .CloseButton = close});
}

Views::IslandPhotoBooth& AddPhotoBooth(Scene& scene) {
    constexpr float Distance = 6;
    // What is in the picture, and where its middle is, in canvas units from the middle of the lawn.
    constexpr float Framed = 1150;
    constexpr Vector2 Focus{0, -70};

    GameObject& booth = scene.AddObject("PhotoBooth").SetLayer(LayerNamed("PhotoBooth"));
    auto& camera = booth.AddChild("Camera").AddComponent<Camera>();
    // The camera draws only the booth's layer, so a model has to be on that layer to be in the
    // picture. It is left disabled, and the booth gets it to use.
    camera.SetLayers(booth.Layer())
        .SetTarget(std::make_shared<RenderTexture>(PhotoPixels, PhotoPixels))
        .SetEnabled(false);
    // Half the framed height over the distance is the tangent of half the angle, so exactly 1150
    // canvas units fit at the model's depth. The target is square, so the width is the same.
    camera.SetFieldOfView(2 * ToDegrees(std::atan(Framed / 2 / MainMenuStage::CanvasUnitsPerWorldUnit / Distance)));
    camera.Transform().SetLocalPosition(ToWorldUnits(Focus) - Vector3::Forward * Distance);
    return booth.AddComponent<Views::IslandPhotoBooth>(camera, AddPivot(booth, "Model"));
}

}  // namespace Skerrow::Game::Scenes

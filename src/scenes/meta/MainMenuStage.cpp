/*
 * Sets up two cameras with one pose and framing, a world root in front of them, and a canvas split
 * into full-size layers. The main camera draws the default and clickable layers, the interface
 * camera the overlay layer with the canvas. `PlaceOnStage` turns canvas units into a world pose,
 * so that things in the world line up with the canvas.
 */
#include "scenes/meta/MainMenuStage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Ui.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;

// The cameras look along the world's -x, with +z to their right; the themes' sky paths are laid out for this pose.
constexpr Vector3 CameraPosition{4, 0, 0};
constexpr Vector3 CameraAngles{0, -90, 0};
// 1080 by 1920 at 360 to the unit, which is 3 by 5.33 world units.
constexpr Vector2 ReferenceView = Vector2{1080, 1920} / MainMenuStage::CanvasUnitsPerWorldUnit;

/// Opens a camera just wide enough to show the whole reference screen, as the canvas does.
class ReferenceFraming : public Component {
public:
    // Fits at once, so that the view is right before the first update.
    explicit ReferenceFraming(Camera& camera) : _camera(camera) { Fit(); }

private:
    void OnUpdate() override { Fit(); }

    void Fit() {
        // Below an aspect of 0.5625 the width decides: at 0.5 the height becomes 3 / 0.5 = 6.
        // Above it 5.33 stays, and more shows at the sides.
        const float height = std::max(ReferenceView.Y, ReferenceView.X / _camera.Aspect());
        // Half the height over the distance is the tangent of half the angle: 2.67 / 6.44 gives
        // about 45 degrees in all.
        _camera.SetFieldOfView(2 * ToDegrees(std::atan(height / 2 / MainMenuStage::Distance)));
    }

    Camera& _camera;
};

Camera& AddCamera(Scene& scene, std::string name) {
    GameObject& object = scene.AddObject(std::move(name));
    object.Transform().SetPosition(CameraPosition).SetEulerAngles(CameraAngles);
    Camera& camera = object.AddComponent<Camera>().SetClipRange(0.2f, 100);
    object.AddComponent<ReferenceFraming>(camera);
    return camera;
}

}  // namespace

void PlaceOnStage(Transform& transform, Vector2 offset) {
    const Quaternion facing = Quaternion::Euler(CameraAngles);
    // In the cameras' own space: an offset of {360, 0} becomes {1, 0, 6.44}.
    const Vector3 seen = WithZ(offset / MainMenuStage::CanvasUnitsPerWorldUnit, MainMenuStage::Distance);
    // Without an offset this ends at x = 4 - 6.44 = -2.44.
    transform.SetPosition(CameraPosition + facing * seen).SetRotation(facing);
}

Layer OverlayLayer() {
    return LayerNamed("UI");
}

MainMenuStage BuildMainMenuStage(Scene& scene) {
    Camera& mainCamera = AddCamera(scene, "MainCamera").MarkAsMain().SetOrder(CameraOrder::World);
    mainCamera.SetLayers(LayerMask(Layer::Default).With(Layers::Clickables()));
    Camera& uiCamera = AddCamera(scene, "UiCamera").SetOrder(CameraOrder::Interface).SetLayers(OverlayLayer());
    // Keeps the colours already drawn and clears only the depth, so that nearer things in the
    // world cannot hide the interface.
    uiCamera.SetClearMode(ClearMode::DepthOnly);

    Transform& world = scene.AddObject("World").Transform();
    PlaceOnStage(world);

    Canvas& canvas = Ui::AddCanvas(scene.AddObject("Interface").SetLayer(OverlayLayer()), "Canvas", uiCamera);
    canvas.SetDistance(MainMenuStage::CanvasDistance).SetSortingOrder(SortingOrder::Canvas);
    canvas.Fit();

    return {.MainCamera = mainCamera,
            .UiCamera = uiCamera,
            .World = world,
            .Canvas = canvas,
            .Sky = Ui::AddRect(canvas, "Sky"),
            .Hud = Ui::AddRect(canvas, "Hud"),
            .Panels = Ui::AddRect(canvas, "Panels"),
            .Popups = Ui::AddRect(canvas, "Popups"),
            .Flying = Ui::AddRect(canvas, "Flying")};
}

}  // namespace Skerrow::Game::Scenes

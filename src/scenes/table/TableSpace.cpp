/*
 * Places the camera and converts canvas points to world points, either at a depth in view or on a
 * plane above the cloth. The conversions all start from the same camera position and rotation, so
 * changing the pitch or distance moves everything laid out through them. The helpers below build
 * sprites and labels at that scale.
 */
#include "scenes/table/TableSpace.h"

#include <utility>

#include "scenes/kit/Panels.h"
#include "ui/table/shadows/CardShadowsManager.h"
#include "ui/toolkit/layout/Billboard.h"

namespace Skerrow::Game::Scenes {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace TableSpace {
namespace {

constexpr float Pitch = 72;
/// To the middle of the table; every card has to be within the reach of a drag.
constexpr float CameraDistance = 9;
/// Shadows fall on the cloth, so all cards lie above them.
constexpr Vector3 Middle = CardShadowsManager::Plane.Point;

}  // namespace

Vector3 CameraPosition() {
    return Middle - CameraRotation() * Vector3::Forward * CameraDistance;
}

Quaternion CameraRotation() {
    return Quaternion::Euler(Pitch, 0, 0);
}

// Follows the ray through the point down to the wanted height. For the screen's middle at height 0
// that is -8.56 / -0.951 = 9, the camera's distance.
Vector3 OnTable(Vector2 point, float height) {
    const Engine::Ray ray{CameraPosition(), InView(point, 1) - CameraPosition()};
    return ray.PointAt((Middle.Y + height - ray.Origin.Y) / ray.Direction.Y);
}

Vector3 InView(Vector2 point, float distance) {
    return CameraPosition() + CameraRotation() * Engine::WithZ(point / FocalLength, 1) * distance;
}

Quaternion FaceUp() {
    return Quaternion::Euler(90, 0, 0);
}

Quaternion FaceDown() {
    return FaceUp() * Quaternion::Euler(0, 180, 0);
}

}  // namespace TableSpace

Engine::SpriteRenderer& AddSprite(Parent parent, std::string name, std::string_view key, float unit, int sortingOrder) {
    auto& sprite = parent.Object.AddChild(std::move(name)).AddComponent<Engine::SpriteRenderer>(key, sortingOrder);
    return sprite.SetSize(sprite.Sprite().Size * unit);
}

Engine::Text& AddCounter(Parent parent, Vector3 position, float diameter) {
    constexpr float ArtSize = 84;
    Engine::GameObject& pivot = parent.Object.AddChild("Pivot");
    pivot.Transform().SetLocalPosition(position);
    pivot.AddComponent<Billboard>();

    Engine::Image& disc = Ui::AddImage(pivot, "Counter", "table/counter", Place::Center({ArtSize, ArtSize}));
    disc.Object().AddComponent<Engine::Surface>().SetSortingOrder(TableOrder::Counters);
    // The scale is on the disc, so the label shrinks with it while the pivot's position stays in
    // the parent's units. A diameter of 100 gives a disc about 0.455 world units wide.
    disc.Transform().SetLocalScale(Vector3::One * TableSpace::HoverUnit * diameter / ArtSize);
    return Kit::AddLabel(disc, "Amount", "", 46);
}

Engine::Text& AddWorldLabel(Parent parent, std::string name, float fontSize, int sortingOrder, float width) {
    Engine::Text& label = Ui::AddWorldText(parent, std::move(name), "", fontSize, TextStyles::Label, width);
    label.Object().GetComponent<Engine::Surface>().SetSortingOrder(sortingOrder);
    return label;
}

}  // namespace Skerrow::Game::Scenes

#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "scenes/kit/Style.h"
#include "ui/table/Forward.h"

// The table is the x-z plane, seen from above and a little in front. Its layout is written in canvas units from the
// middle of a 1080 x 1920 screen, and the functions here turn such points into points of the world.

namespace Skerrow::Game::Scenes {

namespace TableSpace {

inline constexpr Engine::Vector2 DesignSize{1080, 1920};
/// A world unit at a distance of d from the camera spans this many canvas units, divided by d.
inline constexpr float FocalLength = 1890;
/// For what hovers just over the table: counters, the balloon, the meter and the opponent's fan.
inline constexpr float HoverDistance = 8.6f;
/// The world units in one canvas unit at that distance.
inline constexpr float HoverUnit = HoverDistance / FocalLength;

Engine::Vector3 CameraPosition();
Engine::Quaternion CameraRotation();

/// The point of the table that is seen there, at some height above the cloth.
Engine::Vector3 OnTable(Engine::Vector2 point, float height = 0);
/// The point that is seen there, at some distance in front of the camera.
Engine::Vector3 InView(Engine::Vector2 point, float distance);

/// How a card lies on the table, with its head away from the player.
Engine::Quaternion FaceUp();
Engine::Quaternion FaceDown();

}  // namespace TableSpace

/// What the table draws first. Cards hide each other by depth; the balloon's small ones take the orders from 0 up.
namespace TableOrder {
inline constexpr int Markings = -900;
inline constexpr int Shadows = -800;
inline constexpr int Cards = -100;
inline constexpr int Counters = -50;
inline constexpr int Meter = -40;
inline constexpr int Balloon = -10;
}  // namespace TableOrder

/// A sprite in the world, of which one canvas unit measures `unit`.
Engine::SpriteRenderer& AddSprite(Parent parent, std::string name, std::string_view key, float unit, int sortingOrder);
/// A number on a dark disc, sized in canvas units, that faces the camera from `position` in the parent.
Engine::Text& AddCounter(Parent parent, Engine::Vector3 position, float diameter);
/// A label in the world, white with an outline.
Engine::Text& AddWorldLabel(Parent parent, std::string name, float fontSize, int sortingOrder, float width = 0);

}  // namespace Skerrow::Game::Scenes

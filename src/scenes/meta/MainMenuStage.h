#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Layers.h"

namespace Skerrow::Game::Scenes {

/// The cameras of the main screen, and the layers that everything on it is put into.
///
/// Both cameras share one pose and projection, so a point of the canvas lies where the main camera sees it.
struct MainMenuStage {
    /// The islands' plane is three world units wide, at which the carousel follows the finger exactly.
    static constexpr float CanvasUnitsPerWorldUnit = 360;
    /// How far in front of the cameras the islands lie, and the canvas.
    static constexpr float Distance = 6.44f;
    static constexpr float CanvasDistance = 1.4f;

    Engine::Camera& MainCamera;
    Engine::Camera& UiCamera;
    /// The middle of the islands' plane; its x runs to the right, y up and z away from the cameras.
    Engine::Transform& World;
    Engine::Canvas& Canvas;

    // The canvas from back to front. Each layer fills it.
    Engine::RectTransform& Sky;
    Engine::RectTransform& Hud;
    Engine::RectTransform& Panels;
    Engine::RectTransform& Popups;
    Engine::RectTransform& Flying;
};

MainMenuStage BuildMainMenuStage(Engine::Scene& scene);

/// Gives an object the pose of the stage's `World`, moved by so many canvas units.
void PlaceOnStage(Engine::Transform& transform, Engine::Vector2 offset = {});

/// The layer of things in the world that the interface camera draws, over the canvas at `SortingOrder::OverCanvas`.
Engine::Layer OverlayLayer();

/// Sorting orders in the main camera's picture, from back to front.
namespace MainMenuOrder {

inline constexpr int Backdrop = SortingOrder::Backdrop;
/// Behind it, the scenery beside it on a wide window, whose fading copy lies just above; then the map's clouds.
inline constexpr int BesideBackdrop = Backdrop - 2;
inline constexpr int MapClouds = Backdrop - 3;
inline constexpr int Scenery = -90;
inline constexpr int FarWeather = -80;
inline constexpr int Shadow = -20;
inline constexpr int Island = -10;
/// Decors count up from here, the nearest last.
inline constexpr int Decors = 0;
inline constexpr int Damage = 20;
inline constexpr int NearWeather = 25;
inline constexpr int Signs = 30;
inline constexpr int Effects = 40;
inline constexpr int Clouds = 65;
inline constexpr int Frames = 70;

}  // namespace MainMenuOrder

}  // namespace Skerrow::Game::Scenes

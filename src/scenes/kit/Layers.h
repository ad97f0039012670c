#pragma once

#include "engine/scene/Layer.h"

namespace Skerrow::Game::Scenes {

/// The layers by which cameras and rays choose objects. A canvas needs none: only its own camera sees it.
namespace Layers {

/// What the `ClickableManager` can tap.
inline Engine::Layer Clickables() {
    return Engine::LayerNamed("Clickables");
}

inline Engine::Layer Cards() {
    return Engine::LayerNamed("Cards");
}

/// What the tutorial has lifted over its dimmer.
inline Engine::Layer Highlighted() {
    return Engine::LayerNamed("UnderUI");
}

}  // namespace Layers

/// The cameras of all scenes draw in this order, and the pointer meets their canvases in the opposite one.
namespace CameraOrder {

inline constexpr int World = 0;
inline constexpr int Interface = 10;
inline constexpr int Tutorial = 20;
inline constexpr int Splash = 80;
inline constexpr int Loading = 90;
inline constexpr int ConnectionError = 100;

}  // namespace CameraOrder

/// The order within one camera's picture; a scene uses the numbers in between as it likes.
namespace SortingOrder {

inline constexpr int Backdrop = -1000;
inline constexpr int World = 0;
inline constexpr int WorldLabels = 400;
inline constexpr int Effects = 500;
inline constexpr int Canvas = 1000;
inline constexpr int OverCanvas = 2000;

}  // namespace SortingOrder

}  // namespace Skerrow::Game::Scenes

#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/Namespaces.h"

/// Lines things in the world up with the interface.
namespace Skerrow::Helpers::Transforms::ViewPoints {

/// The point of the world that the main camera sees behind the middle of a rectangle on a canvas, as far away as
/// `depth`.
Engine::Vector3 Behind(const Engine::RectTransform& rectangle, Engine::Vector3 depth);

}  // namespace Skerrow::Helpers::Transforms::ViewPoints

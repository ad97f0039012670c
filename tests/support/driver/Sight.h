#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

// What a player could see of the current world, for the driver.
namespace Testing {

Engine::GameObject* FindActiveObject(std::string_view path);

/// None if no camera that draws to the screen has the object in front of it.
std::optional<Engine::Vector2> FindScreenPoint(const Engine::GameObject& object);

/// What a UI object's rectangle, or else what an object draws, covers of the screen; none if it has neither or no
/// camera sees it.
std::optional<Engine::Rect> FindScreenRect(const Engine::GameObject& object);

/// Those that are switched on, not transparent, and centred on the screen; others may still cover them.
std::vector<const Engine::Text*> VisibleLabels();

}  // namespace Testing

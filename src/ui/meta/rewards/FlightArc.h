#pragma once

#include <vector>

#include "engine/scene/Camera.h"

namespace Skerrow::Game::Views {

/// The points of a flight after its start: one that lies `bend` to the camera's left of the way, and the end.
inline std::vector<Engine::Vector3> FlightArc(Engine::Vector3 start, Engine::Vector3 end, float bend) {
    return {(start + end) / 2 - Engine::Camera::Main().Transform().Right() * bend, end};
}

}  // namespace Skerrow::Game::Views

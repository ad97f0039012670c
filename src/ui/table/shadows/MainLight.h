#pragma once

#include "engine/scene/Component.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Shadows {

/// The lamp over the table. It shines along its object's z axis, and only decides where shadows fall.
class MainLight : public Engine::Component {
public:
    Engine::Vector3 Direction() const { return Transform().Forward(); }
};

}  // namespace Skerrow::Game::Views::Shadows

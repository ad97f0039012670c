#pragma once

#include "engine/scene/GameObject.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Scenes {

/// The meter's card, at the right edge above the waste.
SkerrowMeterView& AddMeter(Engine::GameObject& table);

/// The template of a `SkerrowMeterParticleView`.
void BuildMeterParticle(Engine::GameObject& spark);

}  // namespace Skerrow::Game::Scenes

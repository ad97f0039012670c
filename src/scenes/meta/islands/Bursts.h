#pragma once

#include "engine/effects/ParticleSettings.h"

namespace Skerrow::Game::Scenes {

/// Particle effects that several props of the main screen share, in canvas units.
namespace Bursts {

/// Golden stars and sparkles in all directions.
Engine::ParticleSettings Sparkles(int count, float speed);
/// Sparkles that a moving emitter leaves behind.
Engine::ParticleSettings Trail();
Engine::ParticleSettings Confetti(int count);
/// Clods of earth, thrown upwards.
Engine::ParticleSettings Debris(int count);
Engine::ParticleSettings Puffs(int count, Engine::Color color);

}  // namespace Bursts

}  // namespace Skerrow::Game::Scenes

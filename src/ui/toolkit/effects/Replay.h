#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Particles {

/// Shows the emitter and starts it, with those under it, from the beginning.
inline void Replay(Engine::ParticleEmitter& emitter) {
    emitter.Object().SetActive(true);
    emitter.Stop();
    emitter.Play();
}

}  // namespace Skerrow::Helpers::Particles

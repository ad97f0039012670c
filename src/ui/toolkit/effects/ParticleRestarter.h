#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Particles {

/// Clears the emitter on its object whenever that is shown again, so that no particles of the last showing hang there.
class ParticleRestarter : public Engine::Component {
private:
    void OnEnable() override { Object().GetComponent<Engine::ParticleEmitter>().Clear(); }
};

}  // namespace Skerrow::Helpers::Particles

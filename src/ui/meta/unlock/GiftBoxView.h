#pragma once

#include "base/Enum.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Animator.h"

namespace Skerrow::Game::Views {

/// The box that drops onto the first island of a new theme.
class GiftBoxView : public Engine::Component {
public:
    /// Each is a trigger of both animators.
    NESTED_NAMED_ENUM(Animation, Drop, Pop, PopNoLid, Disappear);

    GiftBoxView(Engine::Handle<Engine::Animator> animator, Engine::Handle<Engine::Animator> shadowAnimator,
                Engine::Handle<Engine::ParticleEmitter> popParticles)
        : _animator(animator), _shadowAnimator(shadowAnimator), _popParticles(popParticles) {}

    void Show();
    void Hide();
    void SetAnimationState(Animation animation);

private:
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Animator> _shadowAnimator;
    Engine::Handle<Engine::ParticleEmitter> _popParticles;
};

}  // namespace Skerrow::Game::Views

#pragma once

#include "base/Event.h"
#include "base/Owner.h"
#include "engine/scene/Animator.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Animations {

/// Tells when an animator enters one of its states, has played it to the end, and leaves it.
class ReactiveStateMachine : private Base::Owner {
public:
    ReactiveStateMachine(Engine::AnimatorState& state, int id);

    int Id() const { return _id; }

    Base::Event<> OnEnter;
    Base::Event<> OnExit;
    /// In every frame after the first pass through the clip, also when it loops.
    Base::Event<> WhileEnd;

private:
    int _id;
};

/// An animator whose normalised time is beyond this has played its clip.
inline constexpr float ClipEnd = 0.999f;

}  // namespace Skerrow::Helpers::Animations

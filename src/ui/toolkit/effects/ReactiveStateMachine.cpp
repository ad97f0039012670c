/*
 * Relays an animator state's signals as its own events, raising the end on each move whose
 * normalised time is past `ClipEnd`.
 */
#include "ui/toolkit/effects/ReactiveStateMachine.h"

namespace Skerrow::Helpers::Animations {

ReactiveStateMachine::ReactiveStateMachine(Engine::AnimatorState& state, int id) : _id(id) {
    Follow(state.OnEnter, [this] { OnEnter.Raise(); });
    Follow(state.OnExit, [this] { OnExit.Raise(); });
    Follow(state.OnMove, [this](float normalizedTime) {
        if (normalizedTime > ClipEnd) WhileEnd.Raise();
    });
}

}  // namespace Skerrow::Helpers::Animations

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A clip as one state of an animator.
struct AnimatorState {
    std::string Name;
    AnimationClip Clip;

    /// The state that follows when the clip ends; empty to stay.
    std::string Next;

    Base::Event<> OnEnter;
    Base::Event<> OnExit;

    /// Each frame in the state, with the normalised time.
    Base::Event<float> OnMove;
};

/// Plays one of its clips at a time, switched by triggers and bools. Switching it off forgets the state and the bools.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// A trigger of the same name switches to the state.
    Animator& AddState(std::string name, AnimationClip clip, std::string next = {});
    Animator& AddTrigger(std::string trigger, std::string state);

    /// The bool starts as false, and each change switches to one of the two states.
    Animator& AddBool(std::string name, std::string stateWhenTrue, std::string stateWhenFalse);

    /// The state that is entered when the animator is switched on without one.
    Animator& SetDefaultState(std::string state);

    // These throw for an unknown name. A switch shows the first pose of the clip at once.
    AnimatorState& State(std::string_view name);
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view name, bool value);

    bool IsInState(std::string_view name) const { return _current && _current->Name == name; }

    /// Time in the state divided by the length of its clip; it goes on growing past 1.
    float NormalizedTime() const;

    /// The world's animator phase.
    static void AdvanceAll(float seconds);

private:
    struct Switch {
        std::string WhenTrue;
        std::string WhenFalse;
        bool Value = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Enter(AnimatorState& state);
    void Advance(float seconds);

    std::map<std::string, AnimatorState, std::less<>> _states;
    std::map<std::string, std::string, std::less<>> _triggers;
    std::map<std::string, Switch, std::less<>> _bools;
    std::string _defaultState;
    AnimatorState* _current = nullptr;
    double _time = 0;
    int _switchCount = 0;
    int64_t _eventsPassed = 0;
};

}  // namespace Engine

/*
 * Plays one clip at a time as a state machine. Triggers, bools, the default state and a state's
 * follow-up all lead to Enter, which leaves the old state and starts the new one at time 0.
 * AdvanceAll moves the active animators on each step: Advance samples the clip, runs the events
 * that are due, reports progress and then follows Next. Callbacks can switch states in the middle
 * of this, so _switchCount is compared before work goes on.
 */
#include "engine/scene/Animator.h"

#include <utility>
#include <vector>

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Console.h"

namespace Engine {
namespace {

std::vector<Animator*> allAnimators;

template <class Map>
auto& Lookup(Map& map, std::string_view name, std::string_view kind) {
    // Searching by string_view without making a string needs a map with a transparent comparison.
    const auto match = map.find(name);
    if (match == map.end()) throw Base::ArgumentException(Base::Format("The animator has no {0} \"{1}\"", kind, name));
    return match->second;
}

}  // namespace

Animator::Animator() {
    allAnimators.push_back(this);
}

Animator::~Animator() {
    std::erase(allAnimators, this);
}

Animator& Animator::AddState(std::string name, AnimationClip clip, std::string next) {
    // Adding a name again replaces its clip and follow-up but keeps the same state object, with
    // its callbacks.
    AnimatorState& state = _states[name];
    state.Name = name;
    state.Clip = std::move(clip);
    state.Next = std::move(next);
    // Each state can be triggered by its own name, unless a trigger of that name already exists.
    _triggers.try_emplace(name, name);
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
    // The state's name is looked up when the trigger is set, so states may be added later; an
    // unknown one throws then.
    _triggers[std::move(trigger)] = std::move(state);
    return *this;
}

Animator& Animator::AddBool(std::string name, std::string stateWhenTrue, std::string stateWhenFalse) {
    _bools[std::move(name)] = {std::move(stateWhenTrue), std::move(stateWhenFalse)};
    return *this;
}

Animator& Animator::SetDefaultState(std::string state) {
    _defaultState = std::move(state);
    return *this;
}

AnimatorState& Animator::State(std::string_view name) {
    return Lookup(_states, name, "state");
}

void Animator::SetTrigger(std::string_view trigger) {
    Enter(State(Lookup(_triggers, trigger, "trigger")));
}

void Animator::SetBool(std::string_view name, bool value) {
    Switch& parameter = Lookup(_bools, name, "bool");
    // Only a change of value enters a state; setting the same value again does not restart the
    // clip.
    if (std::exchange(parameter.Value, value) != value) Enter(State(value ? parameter.WhenTrue : parameter.WhenFalse));
}

float Animator::NormalizedTime() const {
    if (!_current) return 0;
    const float length = _current->Clip.Length();
    // Not wrapped for a looping clip: 3 seconds into a length of 2 gives 1.5.
    return length > 0 ? static_cast<float>(_time / length) : 1;
}

void Animator::AdvanceAll(float seconds) {
    // By index, because a clip event may add animators.
    for (size_t i = 0; i < allAnimators.size(); ++i) {
        Animator& animator = *allAnimators[i];
        if (animator.IsActiveAndEnabled()) LogFaults([&] { animator.Advance(seconds); });
    }
}

void Animator::OnEnable() {
    // Does nothing while a state is current, which lets Advance call it every time.
    if (!_current && !_defaultState.empty()) Enter(State(_defaultState));
}

void Animator::OnDisable() {
    _current = nullptr;
    // Makes an Enter or Advance that is still running stop, as its state is gone. OnExit is not
    // raised.
    ++_switchCount;
    for (auto& [name, parameter] : _bools) parameter.Value = false;
}

// Any callback may switch the state again; the count tells when the rest of the work is out of date.

void Animator::Enter(AnimatorState& state) {
    const int thisSwitch = ++_switchCount;
    // The current state is cleared first, so a switch made inside OnExit does not raise OnExit for
    // the same state again.
    if (AnimatorState* left = std::exchange(_current, nullptr)) left->OnExit.Raise();
    if (_switchCount != thisSwitch) return;

    _current = &state;
    _time = 0;
    _eventsPassed = 0;
    // The first pose is written before OnEnter, so callbacks find the targets in place and may
    // change them.
    state.Clip.Sample(0);
    state.OnEnter.Raise();
}

void Animator::Advance(float seconds) {
    // A default state that was set after the animator was switched on.
    OnEnable();
    if (!_current) return;
    AnimatorState& state = *_current;
    const AnimationClip& clip = state.Clip;
    // Taken after OnEnable, whose own switch must not count as an interruption.
    const int thisSwitch = _switchCount;

    // A finished clip has written its last pose, and lets go of its targets.
    const bool wasFinished = !clip.Loops() && _time > 0 && _time >= clip.Length();
    // Whether the clip was finished is settled before time moves on, so the step that crosses the
    // end still writes the last pose.
    _time += seconds;
    if (!wasFinished) clip.Sample(_time);

    const auto eventCount = static_cast<int64_t>(clip.Events().size());
    while (eventCount > 0 && _switchCount == thisSwitch) {
        // The counter runs on across loops: with two events, a count of 3 means pass 1, event 1.
        // At a length of 2 and an event time of 1.5 that is due at 3.5 seconds.
        const int64_t pass = _eventsPassed / eventCount;
        const AnimationClip::TimedEvent& event = clip.Events()[_eventsPassed % eventCount];
        if ((pass > 0 && !clip.Loops()) || static_cast<double>(pass) * clip.Length() + event.Time > _time) break;
        // Counted before the action runs: if the action enters a state, Enter resets the count to
        // 0, and adding to it afterwards would skip that state's first event.
        ++_eventsPassed;
        LogFaults(event.Action);
    }

    if (_switchCount == thisSwitch) state.OnMove.Raise(NormalizedTime());
    // A looping clip with a follow-up also leaves after its first pass. Time beyond the end is
    // dropped, as Enter starts again from 0.
    if (_switchCount == thisSwitch && !state.Next.empty() && _time >= clip.Length()) Enter(State(state.Next));
}

}  // namespace Engine

/*
 * Builds a clip from tracks and timed events, and poses its targets for a given time. The typed
 * methods all reduce to Track with a fitting setter; Sample writes values only, and leaves the
 * events to whoever plays the clip.
 */
#include "engine/scene/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace Engine {

AnimationClip& AnimationClip::Looping() {
    _loops = true;
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> action) {
    // Inserting after equal times keeps events of the same moment in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::Time), {time, std::move(action)});
    return *this;
}

AnimationClip& AnimationClip::Position(Transform& target, Keyframes<Vector3> keys) {
    return Track(target, &Transform::SetLocalPosition, std::move(keys));
}

AnimationClip& AnimationClip::Angles(Transform& target, Keyframes<Vector3> keys) {
    return Track(target, &Transform::SetLocalEulerAngles, std::move(keys));
}

AnimationClip& AnimationClip::Scale(Transform& target, Keyframes<Vector3> keys) {
    return Track(target, &Transform::SetLocalScale, std::move(keys));
}

AnimationClip& AnimationClip::UniformScale(Transform& target, Keyframes<float> keys) {
    return Track(
        target, [](Transform& self, float scale) { self.SetLocalScale(Vector3::One * scale); }, std::move(keys));
}

AnimationClip& AnimationClip::Active(GameObject& target, Keyframes<bool> keys) {
    return Track(target, &GameObject::SetActive, std::move(keys));
}

void AnimationClip::Sample(double time) const {
    // With a length of 2, time 5 becomes 1 when looping and 2 when not. Loops is false for a
    // length of 0, so fmod has no zero divisor.
    const double within = Loops() ? std::fmod(time, _length) : std::min<double>(time, _length);
    // Tracks run in the order added, so the later of two on the same property wins.
    for (const auto& track : _tracks) track(static_cast<float>(within));
}

}  // namespace Engine

#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/maths/Maths.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Opacity.h"

namespace Engine {

/// A value at a time in seconds, and the ease that leads up to it.
template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    Easing Approach = Ease::Linear;
};

/// Keyframes in order of time. The first value holds before them and the last after them.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyframed tracks and timed events, written in code. A track whose target is gone is skipped.
class AnimationClip {
public:
    struct TimedEvent {
        float Time;
        std::function<void()> Action;
    };

    explicit AnimationClip(float length = 0) : _length(length) {}

    AnimationClip& Looping();
    AnimationClip& Event(float time, std::function<void()> action);

    // Local values; angles are blended as they are given, so they can make whole turns.
    AnimationClip& Position(Transform& target, Keyframes<Vector3> keys);
    AnimationClip& Angles(Transform& target, Keyframes<Vector3> keys);
    AnimationClip& Scale(Transform& target, Keyframes<Vector3> keys);
    AnimationClip& UniformScale(Transform& target, Keyframes<float> keys);

    /// Each value holds until the next key.
    AnimationClip& Active(GameObject& target, Keyframes<bool> keys);

    template <class Target>
    AnimationClip& Alpha(Target& target, Keyframes<float> keys) {
        return Track<float>(target, SetOpacity<Target>, std::move(keys));
    }

    /// Any value, through a setter: `Track<Vector2>(rect, &RectTransform::SetAnchoredPosition, {...})`.
    template <class T, class Target, class Setter>
    AnimationClip& Track(Target& target, Setter set, Keyframes<T> keys) {
        if (keys.empty()) return *this;
        _tracks.push_back([handle = Handle<Target>(target), set, keys = std::move(keys)](float time) {
            if (handle) std::invoke(set, *handle, ValueAt(keys, time));
        });
        return *this;
    }

    float Length() const { return _length; }
    bool Loops() const { return _loops && _length > 0; }

    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return _events; }

    /// Writes the pose that the clip has after playing for so long.
    void Sample(double time) const;

private:
    template <class T>
    static T ValueAt(const Keyframes<T>& keys, float time) {
        size_t next = 0;
        while (next < keys.size() && keys[next].Time <= time) ++next;
        if (next == 0) return keys.front().Value;
        const Keyframe<T>& from = keys[next - 1];
        if constexpr (!std::is_same_v<T, bool>) {
            if (next < keys.size()) {
                const Keyframe<T>& to = keys[next];
                return Lerp(from.Value, to.Value, to.Approach((time - from.Time) / (to.Time - from.Time)));
            }
        }
        return from.Value;
    }

    float _length;
    bool _loops = false;
    std::vector<std::function<void(float)>> _tracks;
    std::vector<TimedEvent> _events;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "engine/maths/Maths.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Opacity.h"
#include "engine/tween/Tween.h"

/// The kinds of tween. Each reads its start value when it begins, and stops writing when its target is gone.
namespace Engine::Tweens {

enum class PathShape { Linear, CatmullRom };

/// Writes the value that belongs to an eased progress.
using Writer = std::function<void(float progress)>;

/// The root of all kinds: `begin` reads the start value and gives the writer.
Tween Custom(Base::Lifetime target, float seconds, std::function<Writer(bool relative)> begin);

/// Does nothing for a while, then calls back.
Tween DelayedCall(float seconds, std::function<void()> callback);

/// Passes a number to a callback.
Tween Number(float from, float to, float seconds, std::function<void(float)> write);

/// Any number, vector or colour of a component: `Property(camera, &Camera::ClearColor, &Camera::SetClearColor, color,
/// 1)`.
template <class Target, class Getter, class Setter,
          class Value = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
Tween Property(Target& target, Getter get, Setter set, std::type_identity_t<Value> to, float seconds) {
    return Custom(target.Existence(), seconds, [&target, get, set, to](bool relative) -> Writer {
        const Value from = std::invoke(get, target);
        const Value end = relative ? from + to : to;
        return [&target, set, from, end](float progress) { std::invoke(set, target, Lerp(from, end, progress)); };
    });
}

Tween Move(Transform& target, Vector3 to, float seconds);
Tween Move(Transform& target, Axis axis, float to, float seconds);
Tween MoveLocal(Transform& target, Vector3 to, float seconds);
Tween MoveLocal(Transform& target, Axis axis, float to, float seconds);

Tween Scale(Transform& target, Vector3 to, float seconds);

/// The shorter way round.
Tween Rotate(Transform& target, Quaternion to, float seconds);
Tween RotateLocal(Transform& target, Quaternion to, float seconds);

/// Takes the local Euler angles to `degrees` as they are given, through whole turns if need be.
Tween Spin(Transform& target, Vector3 degrees, float seconds);

/// Turns by `degrees` about the target's own axes, through whole turns if need be.
Tween Turn(Transform& target, Vector3 degrees, float seconds);

/// From where the target is through the points, at a speed that only the ease changes.
Tween Path(Transform& target, std::vector<Vector3> points, PathShape shape, float seconds);
Tween PathLocal(Transform& target, std::vector<Vector3> points, PathShape shape, float seconds);

/// For anything with `Color()` and `SetColor()`.
template <class Target>
Tween Tint(Target& target, Color to, float seconds) {
    const auto get = [](Target& self) { return self.Color(); };
    const auto set = [](Target& self, Color color) { self.SetColor(color); };
    return Property(target, get, set, to, seconds);
}

/// For anything with an alpha or a colour.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return Property(target, OpacityOf<Target>, SetOpacity<Target>, alpha, seconds);
}

// For the rectangles of the user interface.

template <class Target>
Tween MoveAnchored(Target& target, Vector2 to, float seconds) {
    return Property(target, &Target::AnchoredPosition, &Target::SetAnchoredPosition, to, seconds);
}

template <class Target>
Tween MoveAnchored(Target& target, Axis axis, float to, float seconds) {
    const auto get = [axis](Target& self) { return WithZ(self.AnchoredPosition())[axis]; };
    const auto set = [axis](Target& self, float value) {
        Vector3 position = WithZ(self.AnchoredPosition());
        position[axis] = value;
        self.SetAnchoredPosition(position.Xy());
    };
    return Property(target, get, set, to, seconds);
}

template <class Target>
Tween Resize(Target& target, Vector2 sizeDelta, float seconds) {
    return Property(target, &Target::SizeDelta, &Target::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace Engine::Tweens

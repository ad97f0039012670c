/*
 * Builds the kinds of tween on `Custom`, which wraps a `begin` function in a value node. At the
 * first write `begin` reads the start value and returns the writer, which from then on receives
 * the eased progress. The versions for the world and for the parent share their code through a
 * table of member pointers. The functions hold their target by reference and depend on the node,
 * which checks the target's lifetime before each write.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/scene/World.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/TweenNode.h"

namespace Engine::Tweens {
namespace {

/// The accessors of a transform in the world, or in its parent.
struct Space {
    Vector3 (Transform::*Position)() const;
    Transform& (Transform::*SetPosition)(Vector3);
    Quaternion (Transform::*Rotation)() const;
    Transform& (Transform::*SetRotation)(Quaternion);
};

// The functions below keep references to these two, which outlast the tweens. A local `Space`
// would be gone by the first write.
constexpr Space InWorld{&Transform::Position, &Transform::SetPosition, &Transform::Rotation, &Transform::SetRotation};
constexpr Space InParent{&Transform::LocalPosition, &Transform::SetLocalPosition, &Transform::LocalRotation,
                         &Transform::SetLocalRotation};

Tween MoveOnAxis(const Space& space, Transform& target, Axis axis, float to, float seconds) {
    const auto get = [&space, axis](Transform& self) { return (self.*space.Position)()[axis]; };
    const auto set = [&space, axis](Transform& self, float value) {
        // Read afresh at each write, so that tweens on other axes of the same target can run at
        // the same time.
        Vector3 position = (self.*space.Position)();
        position[axis] = value;
        (self.*space.SetPosition)(position);
    };
    return Property(target, get, set, to, seconds);
}

Tween RotateIn(const Space& space, Transform& target, Quaternion to, float seconds) {
    return Custom(target.Existence(), seconds, [&space, &target, to](bool relative) -> Writer {
        const Quaternion from = (target.*space.Rotation)();
        // A relative rotation is applied to the start rotation, on its right, as in `Turn`.
        const Quaternion end = relative ? from * to : to;
        return
            [&space, &target, from, end](float progress) { (target.*space.SetRotation)(Slerp(from, end, progress)); };
    });
}

Polyline LayPath(Vector3 start, std::vector<Vector3> points, PathShape shape, bool relative) {
    constexpr float SamePlace = 1e-4f;
    if (relative) {
        // Each point is an offset from the start, not from the point before: with a start at 5,
        // offsets 1 and 2 give 6 and 7.
        for (Vector3& point : points) point += start;
    }
    // The path has to begin where the target stands, or it would jump at the first write. A first
    // point that is already there is not doubled, and an empty list becomes the start alone.
    if (points.empty() || Distance(points.front(), start) > SamePlace) points.insert(points.begin(), start);
    return shape == PathShape::CatmullRom ? Polyline::Smoothed(points) : Polyline(std::move(points));
}

Tween PathIn(const Space& space, Transform& target, std::vector<Vector3> points, PathShape shape, float seconds) {
    const auto begin = [&space, &target, points = std::move(points), shape](bool relative) -> Writer {
        // The path is laid once, when the tween begins, from where the target is then; later
        // writes only look up a point on it.
        return [&space, &target, path = LayPath((target.*space.Position)(), points, shape, relative)](float progress) {
            (target.*space.SetPosition)(path.PointAt(progress));
        };
    };
    return Custom(target.Existence(), seconds, begin);
}

}  // namespace

Tween Custom(Base::Lifetime target, float seconds, std::function<Writer(bool relative)> begin) {
    return Tween(std::make_unique<ValueNode>(std::move(target), seconds, std::move(begin)));
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    // The wait itself writes nothing. Completing the tween early still runs the callback, while
    // killing it does not.
    return Custom({}, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Number(float from, float to, float seconds, std::function<void(float)> write) {
    // There is no target to lose, so the tween writes for as long as its owner lives.
    const Base::Lifetime always = World::Current().PersistentScene().Existence();
    return Custom(always, seconds, [from, to, write = std::move(write)](bool relative) -> Writer {
        // A relative end counts from `from`: 2 and 3 end at 5.
        return [from, end = relative ? from + to : to, write](float progress) { write(Lerp(from, end, progress)); };
    });
}

Tween Move(Transform& target, Vector3 to, float seconds) {
    return Property(target, InWorld.Position, InWorld.SetPosition, to, seconds);
}

Tween Move(Transform& target, Axis axis, float to, float seconds) {
    return MoveOnAxis(InWorld, target, axis, to, seconds);
}

Tween MoveLocal(Transform& target, Vector3 to, float seconds) {
    return Property(target, InParent.Position, InParent.SetPosition, to, seconds);
}

Tween MoveLocal(Transform& target, Axis axis, float to, float seconds) {
    return MoveOnAxis(InParent, target, axis, to, seconds);
}

Tween Scale(Transform& target, Vector3 to, float seconds) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Rotate(Transform& target, Quaternion to, float seconds) {
    return RotateIn(InWorld, target, to, seconds);
}

Tween RotateLocal(Transform& target, Quaternion to, float seconds) {
    return RotateIn(InParent, target, to, seconds);
}

Tween Spin(Transform& target, Vector3 degrees, float seconds) {
    // The angles are read only at the beginning and then interpolated as plain numbers, so going
    // from 0 to 720 passes through 360 instead of stopping short.
    return Property(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds);
}

Tween Turn(Transform& target, Vector3 degrees, float seconds) {
    return Custom(target.Existence(), seconds, [&target, degrees](bool) -> Writer {
        return [&target, from = target.LocalRotation(), degrees](float progress) {
            // Scales the angles and not the rotation, since a rotation cannot tell 720 degrees
            // from none. With 720 about one axis, a progress of 0.25 is half a turn. The turn is
            // relative in any case, so the flag is ignored.
            target.SetLocalRotation(from * Quaternion::Euler(degrees * progress));
        };
    });
}

Tween Path(Transform& target, std::vector<Vector3> points, PathShape shape, float seconds) {
    return PathIn(InWorld, target, std::move(points), shape, seconds);
}

Tween PathLocal(Transform& target, std::vector<Vector3> points, PathShape shape, float seconds) {
    // Both the points and the start put before them are in the space of the parent.
    return PathIn(InParent, target, std::move(points), shape, seconds);
}

}  // namespace Engine::Tweens

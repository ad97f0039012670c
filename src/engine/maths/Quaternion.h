#pragma once

#include "engine/maths/Vector.h"

namespace Engine {

/// The order in which three Euler angles are applied, each about a fixed axis.
enum class RotationOrder { Xyz, Xzy, Yxz, Yzx, Zxy, Zyx };

/// A rotation; the default turns nothing. `a * b` applies b first, which is to turn a about its own axes by b.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 1;

    static const Quaternion Identity;

    static Quaternion Euler(Vector3 degrees, RotationOrder order = RotationOrder::Zxy);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AroundAxis(Vector3 axis, float degrees);

    /// The rotation that points z along `forward`, with y as near to `up` as can be.
    static Quaternion Facing(Vector3 forward, Vector3 up = Vector3::Up);

    /// The angles that `Euler` turns back into this rotation, each from 0 up to 360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }

    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{};

/// Blends along the shorter arc. The fraction is not clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);

/// The degrees between two rotations, from 0 to 180.
float AngleBetween(Quaternion a, Quaternion b);

}  // namespace Engine

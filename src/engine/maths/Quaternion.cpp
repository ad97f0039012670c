/*
 * Builds rotations from angles, axes and directions, turns them back into angles, and combines and
 * blends them. Everything rests on quaternions of length 1, for which Inverse just flips the
 * imaginary part. Blending and measuring share one helper that finds the shorter turn between two
 * rotations.
 */
#include "engine/maths/Quaternion.h"

#include <array>
#include <cmath>

#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

// Indexed by the number of the RotationOrder value, so the rows must keep the order of that
// enumeration.
constexpr std::array<std::array<Axis, 3>, 6> AxesByOrder{{
    {Axis::X, Axis::Y, Axis::Z},
    {Axis::X, Axis::Z, Axis::Y},
    {Axis::Y, Axis::X, Axis::Z},
    {Axis::Y, Axis::Z, Axis::X},
    {Axis::Z, Axis::X, Axis::Y},
    {Axis::Z, Axis::Y, Axis::X},
}};

Vector3 Imaginary(Quaternion rotation) {
    return {rotation.X, rotation.Y, rotation.Z};
}

/// Degrees from 0 up to 360. A rounding error below zero counts as zero, not as a whole turn.
float ToTurn(float radians) {
    const float degrees = ToDegrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

/// The turn of at most 180 degrees that takes `from` to `to`, in the axes of `from`.
Quaternion ShorterTurn(Quaternion from, Quaternion to) {
    const Quaternion turn = from.Inverse() * to;
    // A quaternion and its negative are the same rotation, but a negative W means a turn beyond
    // 180 degrees. A turn of 270 has W = cos 135 = -0.71; negated, it is 90 the other way.
    return turn.W < 0 ? Quaternion{-turn.X, -turn.Y, -turn.Z, -turn.W} : turn;
}

float DegreesOf(Quaternion turn) {
    return ToDegrees(2 * std::atan2(Imaginary(turn).Length(), turn.W));
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees, RotationOrder order) {
    Quaternion result;
    for (const Axis axis : AxesByOrder[static_cast<size_t>(order)]) {
        if (degrees[axis] == 0) continue;
        Vector3 direction;
        direction[axis] = 1;
        // Multiplying on the left applies the new turn last and about the fixed axis, not the one
        // already turned.
        result = AroundAxis(direction, degrees[axis]) * result;
    }
    return result;
}

Quaternion Quaternion::AroundAxis(Vector3 axis, float degrees) {
    const float half = ToRadians(degrees) / 2;
    const Vector3 imaginary = axis.Normalized() * std::sin(half);
    return {imaginary.X, imaginary.Y, imaginary.Z, std::cos(half)};
}

Quaternion Quaternion::Facing(Vector3 forward, Vector3 up) {
    const float yaw = std::atan2(forward.X, forward.Z);
    // A positive turn about x tips z downwards, hence the minus: facing straight up is a pitch of
    // -90.
    const float pitch = std::atan2(-forward.Y, std::hypot(forward.X, forward.Z));
    const Quaternion aim = Euler(ToDegrees(pitch), ToDegrees(yaw), 0);
    const Vector3 upSeenFromAim = aim.Inverse() * up;
    // The aim fixes where z points and leaves the roll open. Turning about z by r moves y to (-sin
    // r, cos r), so this angle brings y towards the wanted up without moving z.
    return aim * AroundAxis(Vector3::Forward, ToDegrees(std::atan2(-upSeenFromAim.X, upSeenFromAim.Y)));
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::Right;
    const Vector3 up = *this * Vector3::Up;
    const Vector3 forward = *this * Vector3::Forward;
    const float level = std::hypot(forward.X, forward.Z);
    const float pitch = ToTurn(std::atan2(-forward.Y, level));

    // Looking straight up or down, y and z turn about the same line; y takes all of it.
    if (level < 1e-4f) return {pitch, ToTurn(std::atan2(-right.Z, right.X)), 0};
    // These formulas undo the default order z, x, y only; angles taken from here do not fit
    // another RotationOrder.
    return {pitch, ToTurn(std::atan2(forward.X, forward.Z)), ToTurn(std::atan2(right.Y, up.Y))};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return {
        W * other.X + X * other.W + Y * other.Z - Z * other.Y, W * other.Y + Y * other.W + Z * other.X - X * other.Z,
        W * other.Z + Z * other.W + X * other.Y - Y * other.X, W * other.W - X * other.X - Y * other.Y - Z * other.Z};
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const Vector3 axis = Imaginary(*this);
    const Vector3 sideways = Cross(axis, vector) * 2;
    // Gives the same result as multiplying by the quaternion on one side and its inverse on the
    // other, with two cross products.
    return vector + sideways * W + Cross(axis, sideways);
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    // Returns the target exactly, free of rounding and with its own sign.
    if (fraction == 1) return to;
    const Quaternion turn = ShorterTurn(from, to);
    // From 0 to 270 degrees about y, the shorter turn is 90 backwards, so a fraction of 0.5 ends
    // at -45.
    return from * Quaternion::AroundAxis(Imaginary(turn), DegreesOf(turn) * fraction);
}

float AngleBetween(Quaternion a, Quaternion b) {
    return DegreesOf(ShorterTurn(a, b));
}

}  // namespace Engine

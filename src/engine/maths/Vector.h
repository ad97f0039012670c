/*
 * Small value types for points, directions and sizes, with the arithmetic that the rest of the
 * maths and drawing builds on. The operators return new values, and the compound ones are written
 * in terms of them, so a change to the plain operator carries over. Nothing here checks a divisor
 * except Normalized. Free functions below the types convert between plane and space and give
 * products and distances.
 */
#pragma once

#include <cmath>

namespace Engine {

enum class Axis { X, Y, Z };

/// A point, direction or size in a plane. Products and quotients of two vectors go component by component.
struct Vector2 {
    float X = 0;
    float Y = 0;

    // Declared here and defined below the struct, since a type is still incomplete inside its own
    // body and cannot be a constexpr member of itself there.
    static const Vector2 Zero, One;

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    // Whatever is not Axis::X gives Y, and so does Axis::Z.
    constexpr float& operator[](Axis axis) { return axis == Axis::X ? X : Y; }
    constexpr float operator[](Axis axis) const { return axis == Axis::X ? X : Y; }

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    // A zero component in the divisor gives an infinity or NaN, so callers must rule it out where
    // it matters.
    constexpr Vector2 operator/(Vector2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, without a tolerance: results that differ by a rounding error are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};

/// A point, direction or size in space. Products of two vectors go component by component.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static const Vector3 Zero, One, Right, Up, Forward;

    // Drops Z without dividing by it; WithZ goes the other way.
    constexpr Vector2 Xy() const { return {X, Y}; }
    constexpr float LengthSquared() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The same direction at length 1; zero stays zero.
    Vector3 Normalized() const {
        const float length = Length();
        // Dividing by a length of zero would fill the result with NaN. The test also fails for a
        // NaN length, which thus gives the zero vector.
        return length > 0 ? *this / length : Vector3{};
    }

    constexpr float& operator[](Axis axis) { return axis == Axis::X ? X : axis == Axis::Y ? Y : Z; }
    constexpr float operator[](Axis axis) const { return axis == Axis::X ? X : axis == Axis::Y ? Y : Z; }

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
    constexpr Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};

// Lets the factor stand on the left as well; the members cover it on the right.
constexpr Vector2 operator*(float factor, Vector2 vector) {
    return vector * factor;
}
constexpr Vector3 operator*(float factor, Vector3 vector) {
    return vector * factor;
}

constexpr Vector3 WithZ(Vector2 point, float z = 0) {
    return {point.X, point.Y, z};
}
// Positive when the two point less than a right angle apart, zero when they are perpendicular,
// negative beyond that.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
// The order matters, as swapping the two negates the result. Right and Up, (1, 0, 0) and (0, 1,
// 0), give (0, 0, 1), which is Forward.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

}  // namespace Engine

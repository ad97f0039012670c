#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float Pi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours. The fraction is not clamped, so eases can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

/// Equal but for rounding errors.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace Engine

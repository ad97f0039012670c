/*
 * A plain colour value whose operations work on all four channels alike, alpha included, and do
 * not clamp, so sums may exceed 1.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour with channels from 0 to 1, alpha not multiplied in; the default is white.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static const Color White, Black, Clear;

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        // Shifting and masking picks out each byte: 0xFF8000 gives 255, 128 and 0, so about 1, 0.5
        // and 0. Bits above the lowest 24 are dropped.
        return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace Engine

// Colours with straight alpha: `Color` in floats from 0 to 1, `Color32` in bytes as meshes carry them.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Arithmetic works on all four channels, alpha included, and does not clamp, so results may leave
// the range from 0 to 1 until ToColor32 brings them back.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Alpha is scaled too, so halving an opaque colour also makes it half transparent.
    friend Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color32 WHITE32{255, 255, 255, 255};

constexpr Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

inline Color32 ToColor32(Color color) {
    // Clamping comes first because a byte would wrap: 1.2 would give 306, stored as 50, where
    // clamping gives 255.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// Blends byte by byte, dropping fractions.
inline Color32 Lerp(Color32 from, Color32 to, float t) {
    // The bytes are widened to floats, so a channel may fall as well as rise. Halfway from 0 to
    // 255 is 127.5, which is stored as 127.
    const auto blend = [t](float a, float b) { return static_cast<std::uint8_t>(TruncateToInt(Lerp(a, b, t))); };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

}  // namespace engine

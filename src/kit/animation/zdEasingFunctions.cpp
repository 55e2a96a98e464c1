/*
 * Holds the easing curves and hands them out as plain function pointers. Fraction has the formula
 * for each type, Ease fixes one type at compile time and stretches its fraction between start and
 * end, and MakeTable gathers these functions in the order of the enumeration. GetFunction picks
 * from that table, so a caller can look a curve up once and keep the pointer. At the end stand two
 * helpers outside the table, one for angles and one for a fading swing.
 */
#include "kit/animation/zdEasingFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

// Names go by position, so this list has to keep the order of the enumerators.
engine::EnumNames NamesOf(zdEasingType) {
    return {"Linear",       "Bounce",         "BackEaseIn",  "BackEaseOut",  "BackEaseInOut",  "CircEaseIn",
            "CircEaseOut",  "CircEaseInOut",  "CubicEaseIn", "CubicEaseOut", "CubicEaseInOut", "ExpoEaseIn",
            "ExpoEaseOut",  "ExpoEaseInOut",  "QuadEaseIn",  "QuadEaseOut",  "QuadEaseInOut",  "QuartEaseIn",
            "QuartEaseOut", "QuartEaseInOut", "QuintEaseIn", "QuintEaseOut", "QuintEaseInOut", "SineEaseIn",
            "SineEaseOut",  "SineEaseInOut",  "Spring"};
}

namespace zdEasingFunctions {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Sets how far the Back curves swing past their ends. BackEaseIn stays below 0 until t reaches
// BACK / (BACK + 1), about 0.63, and is near -0.088 at half time.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;

/// The fraction of the way from start to end, for a time that is not held to 0..1.
float Fraction(zdEasingType type, float t) {
    switch (type) {
        // Linear and Spring hold the time themselves; the other curves go on outside 0..1.
        case zdEasingType::Linear: return std::clamp(t, 0.0f, 1.0f);
        // Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
        // 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and meet at 1, so the curve has no
        // jumps.
        case zdEasingType::Bounce: {
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                const float u = t - 1.5f / 2.75f;
                return 7.5625f * u * u + 0.75f;
            }
            if (static_cast<double>(t) < 2.5 / 2.75) {
                const float u = t - 2.25f / 2.75f;
                return 7.5625f * u * u + 0.9375f;
            }
            const float u = t - 2.625f / 2.75f;
            return 7.5625f * u * u + 0.984375f;
        }
        case zdEasingType::BackEaseIn: return t * t * ((BACK + 1) * t - BACK);
        case zdEasingType::BackEaseOut: {
            const float u = t - 1;
            return u * u * ((BACK + 1) * u + BACK) + 1;
        }
        case zdEasingType::BackEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return 0.5f * u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT);
            const float w = u - 2;
            return 0.5f * (w * w * ((BACK_IN_OUT + 1) * w + BACK_IN_OUT) + 2);
        }
        // Needs t within -1..1, as the root of a negative number is not a number; CircEaseOut
        // needs 0..2 for the same reason.
        case zdEasingType::CircEaseIn: return -(std::sqrt(1 - t * t) - 1);
        case zdEasingType::CircEaseOut: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case zdEasingType::CircEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
            const float w = u - 2;
            return 0.5f * (std::sqrt(1 - w * w) + 1);
        }
        case zdEasingType::CubicEaseIn: return t * t * t;
        case zdEasingType::CubicEaseOut: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case zdEasingType::CubicEaseInOut: {
            // The in-out curves double the time and put half a curve on each side of u = 1. Here t
            // = 0.25 gives u = 0.5 and 0.0625, while t = 0.75 gives w = -0.5 and 0.9375, the
            // mirror image.
            const float u = 2 * t;
            if (u < 1) return 0.5f * u * u * u;
            const float w = u - 2;
            return 0.5f * (w * w * w + 2);
        }
        // Does not start at exactly 0: t = 0 gives 2 to the power -10, about 0.001. ExpoEaseOut
        // likewise stops at about 0.999, so a caller that needs the exact end has to set it
        // itself.
        case zdEasingType::ExpoEaseIn: return std::exp2(10 * (t - 1));
        case zdEasingType::ExpoEaseOut: return 1 - std::exp2(-10 * t);
        case zdEasingType::ExpoEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return 0.5f * std::exp2(10 * (u - 1));
            return 0.5f * (2 - std::exp2(-10 * (u - 1)));
        }
        case zdEasingType::QuadEaseIn: return t * t;
        case zdEasingType::QuadEaseOut: return -t * (t - 2);
        case zdEasingType::QuadEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return 0.5f * u * u;
            return -0.5f * ((u - 1) * (u - 3) - 1);
        }
        case zdEasingType::QuartEaseIn: return t * t * t * t;
        case zdEasingType::QuartEaseOut: {
            const float u = t - 1;
            // An even power loses the sign of u, so it is subtracted from 1, where the cubic and
            // quintic curves add theirs.
            return -(u * u * u * u - 1);
        }
        case zdEasingType::QuartEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return 0.5f * u * u * u * u;
            const float w = u - 2;
            return -0.5f * (w * w * w * w - 2);
        }
        case zdEasingType::QuintEaseIn: return t * t * t * t * t;
        case zdEasingType::QuintEaseOut: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case zdEasingType::QuintEaseInOut: {
            const float u = 2 * t;
            if (u < 1) return 0.5f * u * u * u * u * u;
            const float w = u - 2;
            return 0.5f * (w * w * w * w * w + 2);
        }
        case zdEasingType::SineEaseIn: return 1 - std::cos(t * PI / 2);
        case zdEasingType::SineEaseOut: return std::sin(t * PI / 2);
        case zdEasingType::SineEaseInOut: return -0.5f * (std::cos(PI * t) - 1);
        case zdEasingType::Spring: {
            // Beyond 1 the base of the fractional power below would be negative and the result not
            // a number. The curve starts at 0 and ends at 1, but passes 1 on the way: half time
            // gives about 1.05.
            const float s = std::clamp(t, 0.0f, 1.0f);
            return (std::sin(PI * s * (0.2f + 2.5f * s * s * s)) * std::pow(1 - s, 2.2f) + s) * (1 + 1.2f * (1 - s));
        }
    }
    throw std::logic_error("Easing type " + std::to_string(static_cast<int>(type)) + " is not implemented");
}

template <zdEasingType TYPE>
float Ease(float start, float end, float time) {
    return start + (end - start) * Fraction(TYPE, time);
}

template <size_t... I>
constexpr std::array<EasingFunction, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
    return {&Ease<static_cast<zdEasingType>(I)>...};
}

// The size rests on Spring being the last enumerator; one added after it would lie outside the
// table and be refused by GetFunction.
constexpr auto FUNCTIONS = MakeTable(std::make_index_sequence<static_cast<size_t>(zdEasingType::Spring) + 1>());

}  // namespace

EasingFunction GetFunction(zdEasingType type) {
    // A negative value becomes a huge index here, so the one comparison below refuses it too.
    const auto index = static_cast<size_t>(type);
    if (index >= FUNCTIONS.size()) {
        throw std::logic_error("Easing type " + std::to_string(static_cast<int>(type)) + " is not implemented");
    }
    return FUNCTIONS[index];
}

float Evaluate(zdEasingType type, float start, float end, float time) {
    return GetFunction(type)(start, end, time);
}

// Takes the shorter way between two angles of the same turn, as only one full turn is ever made up
// for. From 350 to 10 it adds 20 and ends at 370; from 10 to 350 it takes off 20 and ends at -10.
// Exactly half a turn follows the sign of the difference, whereas zdTweenRotation::LerpAngle goes
// forward.
float clerp(float start, float end, float time) {
    const float d = end - start;
    if (d < -180) return start + (360 - start + end) * time;
    if (d > 180) return start - (360 - end + start) * time;
    return start + d * time;
}

float punch(float amplitude, float time) {
    // At time 1 the formula would leave a small remainder, so both ends are given as exactly 0.
    if (time == 0 || time == 1) return 0;
    // A sine with a period of 0.3 whose height halves with every 0.1 of time. Its first peak comes
    // near 0.075, at about 0.6 of the amplitude.
    return amplitude * std::exp2(-10 * time) * std::sin(time * 2 * PI / 0.3f);
}

}  // namespace zdEasingFunctions

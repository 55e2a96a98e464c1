// The engine's easing curves in the kit's form: each takes a start, an end and a time from 0 to 1.
// Only `linear` and `spring` hold the time to that range.
#pragma once

#include "engine/core/EnumNames.h"

// clang-format off
enum class zdEasingType {
    Linear, Bounce,
    BackEaseIn, BackEaseOut, BackEaseInOut,
    CircEaseIn, CircEaseOut, CircEaseInOut,
    CubicEaseIn, CubicEaseOut, CubicEaseInOut,
    ExpoEaseIn, ExpoEaseOut, ExpoEaseInOut,
    QuadEaseIn, QuadEaseOut, QuadEaseInOut,
    QuartEaseIn, QuartEaseOut, QuartEaseInOut,
    QuintEaseIn, QuintEaseOut, QuintEaseInOut,
    SineEaseIn, SineEaseOut, SineEaseInOut,
    Spring,
};
// clang-format on

engine::EnumNames NamesOf(zdEasingType);

namespace zdEasingFunctions {

using EasingFunction = float (*)(float start, float end, float time);

/// Throws for a number that is no easing type.
EasingFunction GetFunction(zdEasingType type);

float Evaluate(zdEasingType type, float start, float end, float time);

template <zdEasingType TYPE>
float Between(float start, float end, float time) {
    return Evaluate(TYPE, start, end, time);
}

constexpr EasingFunction linear = Between<zdEasingType::Linear>;
constexpr EasingFunction bounce = Between<zdEasingType::Bounce>;
constexpr EasingFunction easeInBack = Between<zdEasingType::BackEaseIn>;
constexpr EasingFunction easeOutBack = Between<zdEasingType::BackEaseOut>;
constexpr EasingFunction easeInOutBack = Between<zdEasingType::BackEaseInOut>;
constexpr EasingFunction easeInCirc = Between<zdEasingType::CircEaseIn>;
constexpr EasingFunction easeOutCirc = Between<zdEasingType::CircEaseOut>;
constexpr EasingFunction easeInOutCirc = Between<zdEasingType::CircEaseInOut>;
constexpr EasingFunction easeInCubic = Between<zdEasingType::CubicEaseIn>;
constexpr EasingFunction easeOutCubic = Between<zdEasingType::CubicEaseOut>;
constexpr EasingFunction easeInOutCubic = Between<zdEasingType::CubicEaseInOut>;
constexpr EasingFunction easeInExpo = Between<zdEasingType::ExpoEaseIn>;
constexpr EasingFunction easeOutExpo = Between<zdEasingType::ExpoEaseOut>;
constexpr EasingFunction easeInOutExpo = Between<zdEasingType::ExpoEaseInOut>;
constexpr EasingFunction easeInQuad = Between<zdEasingType::QuadEaseIn>;
constexpr EasingFunction easeOutQuad = Between<zdEasingType::QuadEaseOut>;
constexpr EasingFunction easeInOutQuad = Between<zdEasingType::QuadEaseInOut>;
constexpr EasingFunction easeInQuart = Between<zdEasingType::QuartEaseIn>;
constexpr EasingFunction easeOutQuart = Between<zdEasingType::QuartEaseOut>;
constexpr EasingFunction easeInOutQuart = Between<zdEasingType::QuartEaseInOut>;
constexpr EasingFunction easeInQuint = Between<zdEasingType::QuintEaseIn>;
constexpr EasingFunction easeOutQuint = Between<zdEasingType::QuintEaseOut>;
constexpr EasingFunction easeInOutQuint = Between<zdEasingType::QuintEaseInOut>;
constexpr EasingFunction easeInSine = Between<zdEasingType::SineEaseIn>;
constexpr EasingFunction easeOutSine = Between<zdEasingType::SineEaseOut>;
constexpr EasingFunction easeInOutSine = Between<zdEasingType::SineEaseInOut>;
constexpr EasingFunction spring = Between<zdEasingType::Spring>;

/// From one angle to another the shorter way round, in degrees. The result is not wrapped.
float clerp(float start, float end, float time);
/// A shake around 0 that dies away.
float punch(float amplitude, float time);

}  // namespace zdEasingFunctions

/*
 * Turns time into progress through a table of plain functions indexed by Ease. Out and InOut are
 * templates that take a slow-start curve and make its reflected forms, each a function of its own.
 * The search by name returns the row's index as the enum value, so rows and enum must keep the
 * same order.
 */
#include "engine/animation/Easing.h"

#include <array>

#include "engine/core/Math.h"

namespace engine {
namespace {

using Shape = float (*)(float);

constexpr float BACK_PULL = 1.70158f;
constexpr float BACK_PULL_BOTH_ENDS = 2.5949094f;

// Each family is given by its slow start; the other two forms are reflections of that.

template <int EXPONENT>
float Power(float t) {
    float result = t;
    for (int i = 1; i < EXPONENT; ++i) result *= t;
    return result;
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// The bracket is negative until t passes pull / (pull + 1), about 0.63 for BACK_PULL, so the curve
// first runs backwards below 0.
float Back(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

float Back(float t) {
    return Back(t, BACK_PULL);
}

float BackPulledBothEnds(float t) {
    return Back(t, BACK_PULL_BOTH_ENDS);
}

template <Shape IN>
float Out(float t) {
    return 1 - IN(1 - t);
}

// Squeezes the slow start into the first half and its reflection into the second; they meet at
// 0.5. With Power<2>, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
template <Shape IN>
float InOut(float t) {
    return 2 * t < 1 ? IN(2 * t) / 2 : 1 - IN(2 - 2 * t) / 2;
}

float Bounce(float t) {
    // Each parabola meets the next at 1, the floor: the second starts at 0.25 + 0.75.
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float Spring(float time) {
    const float t = Clamp01(time);
    // The wobble is 0 at both ends, so the curve runs from 0 to 1, though it passes 1 on the way:
    // about 1.05 at t = 0.5.
    const float wobble = std::sin(PI * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (wobble + t) * (1 + 1.2f * (1 - t));
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

/// In the order of Ease.
constexpr NamedShape SHAPE_LIST[] = {
    {"linear", Clamp01},
    {"bounce", Bounce},
    {"easeInBack", Back},
    {"easeOutBack", Out<Back>},
    {"easeInOutBack", InOut<BackPulledBothEnds>},
    {"easeInCirc", Circ},
    {"easeOutCirc", Out<Circ>},
    {"easeInOutCirc", InOut<Circ>},
    {"easeInCubic", Power<3>},
    {"easeOutCubic", Out<Power<3>>},
    {"easeInOutCubic", InOut<Power<3>>},
    {"easeInExpo", Expo},
    {"easeOutExpo", Out<Expo>},
    {"easeInOutExpo", InOut<Expo>},
    {"easeInQuad", Power<2>},
    {"easeOutQuad", Out<Power<2>>},
    {"easeInOutQuad", InOut<Power<2>>},
    {"easeInQuart", Power<4>},
    {"easeOutQuart", Out<Power<4>>},
    {"easeInOutQuart", InOut<Power<4>>},
    {"easeInQuint", Power<5>},
    {"easeOutQuint", Out<Power<5>>},
    {"easeInOutQuint", InOut<Power<5>>},
    {"easeInSine", Sine},
    {"easeOutSine", Out<Sine>},
    {"easeInOutSine", InOut<Sine>},
    {"spring", Spring},
};
constexpr auto SHAPES = std::to_array(SHAPE_LIST);
// Catches a missing or surplus row, not two rows swapped. Spring has to stay last in Ease.
static_assert(SHAPES.size() == static_cast<std::size_t>(Ease::Spring) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    return SHAPES.at(static_cast<std::size_t>(ease)).shape(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < SHAPES.size(); ++i) {
        if (SHAPES[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine

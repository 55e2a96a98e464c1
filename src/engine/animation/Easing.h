// The easing curves that every kind of tween shares.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Bounce,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    Spring,
};

/// How much of the way has been made at time `t`, both counted from 0 to 1. Linear and Spring hold `t` to that range;
/// the others carry on beyond it. The exponential curves miss their flat end by a thousandth.
float Eased(Ease ease, float t);

/// The curve that content calls "linear", "bounce", "spring", "easeInQuad", "easeInOutSine" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine

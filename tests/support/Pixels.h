// For tests that look at the screen.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Service.h"
#include "engine/render/Renderer.h"

namespace engine {

inline void PrintTo(Color32 color, std::ostream* stream) {
    *stream << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace engine

/// Needs an open window.
inline engine::Bitmap CaptureScreen() {
    return engine::Service<engine::Renderer>().Capture().value();
}

/// A pixel of this colour, give or take what blending rounds.
MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr int TOLERANCE = 2;
    return std::abs(arg.r - red) <= TOLERANCE && std::abs(arg.g - green) <= TOLERANCE &&
           std::abs(arg.b - blue) <= TOLERANCE;
}

/*
 * Converts the screen's pixels to inches through one density, so the three measures agree with
 * each other.
 */
#include "data/base/PhysicalScreen.h"

#include "engine/platform/Screen.h"

namespace {

constexpr float MIN_DPI = 25;
constexpr float MAX_DPI = 1000;
constexpr float TYPICAL_DPI = 150;

}  // namespace

float PhysicalScreen::Dpi() {
    const float reported = engine::Screen::Dpi();
    // A report of 0 or NaN fails these tests too, so the divisions below get a usable divisor.
    return reported >= MIN_DPI && reported <= MAX_DPI ? reported : TYPICAL_DPI;
}

float PhysicalScreen::WidthInches() {
    return engine::Screen::Size().x / Dpi();
}

float PhysicalScreen::HeightInches() {
    return engine::Screen::Size().y / Dpi();
}

float PhysicalScreen::DiagonalInches() {
    return glm::length(engine::Screen::Size()) / Dpi();
}

/*
 * Checks that a screen narrower than 16:9 gets a larger field of view that keeps the visible
 * width, while a wider one, or an aspect of zero, leaves it unchanged.
 */
#include <gmock/gmock.h>

#include <cmath>

#include <glm/glm.hpp>

#include "scavenge/player/RunCameraFraming.h"

namespace {

constexpr float WIDE = 16.0f / 9.0f;

/// Half the width that the camera sees, one unit in front of it.
float HalfWidth(float fieldOfView, float aspect) {
    return std::tan(glm::radians(fieldOfView) / 2) * aspect;
}

}  // namespace

TEST(RunCameraFraming, ASquarerScreenSeesAsFarToEachSideAndAWiderOneKeepsTheView) {
    for (const float aspect : {4.0f / 3.0f, 5.0f / 4.0f, 3.0f / 4.0f, 1.6f}) {
        // For 4:3, tan(25°) × 1.778 / 1.333 is about 0.622, which makes roughly 63.7 degrees.
        const float fieldOfView = RunCameraFraming::FieldOfViewFor(50, WIDE, aspect);
        EXPECT_GT(fieldOfView, 50) << aspect;
        EXPECT_NEAR(HalfWidth(fieldOfView, aspect), HalfWidth(50, WIDE), 1e-4f) << aspect;
    }
    for (const float aspect : {WIDE, 21.0f / 9.0f, 0.0f}) {
        EXPECT_FLOAT_EQ(RunCameraFraming::FieldOfViewFor(50, WIDE, aspect), 50) << aspect;
    }
}

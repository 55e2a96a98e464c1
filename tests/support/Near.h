// Compares vectors that have come through arithmetic: EXPECT_THAT(position, IsNear({1, 0, 2})).
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

inline auto IsNear(engine::Vec3 expected, float tolerance = 0.001f) {
    const auto axis = [&](int index) {
        const auto read = [index](engine::Vec3 vector) { return vector[index]; };
        return testing::ResultOf(read, testing::FloatNear(expected[index], tolerance));
    };
    return testing::AllOf(axis(0), axis(1), axis(2));
}

/*
 * Checks the kit's arithmetic and text helpers with fixed inputs: rounding, pivot offsets,
 * rectangles and string search. They are free functions without shared state, so the tests can run
 * in any order.
 */
#include "kit/core/zdExtensions.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

// Halves go to the even neighbour: 5 / 2 = 2.5 gives 2 * 2 = 4, and 7 / 2 = 3.5 gives 4 * 2 = 8.
// ZD_NOWHERE passes through unchanged. ClampRotation takes off a single turn, so 725 ends at 365.
TEST(KitArithmetic, VectorsRoundHalvesToEven) {
    EXPECT_EQ(zdVectorExtensions::RoundToInt(Vec3(0.5f, 1.5f, ZD_NOWHERE)), Vec3(0, 2, ZD_NOWHERE));
    EXPECT_EQ(zdVectorExtensions::Quantize(Vec2(5, 7), 2), Vec2(4, 8));
    EXPECT_EQ(zdVectorExtensions::ClampRotation({-30, 370, 725}), Vec3(330, 10, 365));
}

// Quantizing -5 by 2 gives -4 for integers, which cut off the remainder, and -6 for floats, which
// round down. A step of 0 or below returns the value as it is.
TEST(KitArithmetic, WholeNumbersStepTowardsZeroAndFloatsDownwards) {
    const struct {
        int value, step, wholeQuantized, floatQuantized, wholeNearest, floatNearest;
    } cases[] = {
        {5, 2, 4, 4, 6, 6},      {4, 3, 3, 3, 3, 3}, {5, 3, 3, 3, 6, 6},  {-5, 2, -4, -6, -4, -4},
        {-8, 3, -6, -9, -6, -9}, {7, 0, 7, 7, 7, 7}, {7, -3, 7, 7, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.step);
        EXPECT_EQ(zdNumberExtensions::Quantize(c.value, c.step), c.wholeQuantized);
        EXPECT_EQ(zdNumberExtensions::Quantize(float(c.value), float(c.step)), c.floatQuantized);
        EXPECT_EQ(zdNumberExtensions::RoundToNearest(c.value, c.step), c.wholeNearest);
        EXPECT_EQ(zdNumberExtensions::RoundToNearest(float(c.value), float(c.step)), c.floatNearest);
    }
}

TEST(KitArithmetic, PivotOffsetsHaveYUp) {
    using namespace zdPivotExtensions;
    const Vec2 size(100, 40);
    EXPECT_EQ(TransformToUpperLeft(zdPivotPoint::MiddleRight, size), Vec3(-100, 20, 0));
    EXPECT_EQ(UpperLeftToTransform(zdPivotPoint::BottomCenter, size), Vec3(50, -40, 0));
    EXPECT_EQ(TransformToCenter(zdPivotPoint::TopLeft, size), Vec3(50, -20, 0));
    // An unknown pivot throws here, while AsOffset answers it with zero.
    EXPECT_THROW(TransformToCenter(zdPivotPoint{9}, size), std::invalid_argument);
    EXPECT_EQ(AsOffset(zdPivotPoint{9}), Vec2(0, 0));
}

TEST(KitArithmetic, RectanglesThatTouchIntersect) {
    using namespace zdRectExtensions;
    const Rect square{0, 0, 10, 10};
    // A shared corner gives an empty rectangle at that corner; a gap of half a unit gives the
    // default one.
    EXPECT_EQ(Intersection(square, {10, 10, 5, 5}), (Rect{10, 10, 0, 0}));
    EXPECT_EQ(Intersection(square, {10.5f, 0, 1, 1}), Rect{});
    EXPECT_EQ(Union(square, {-2, 4, 3, 9}), (Rect{-2, 0, 12, 13}));
    EXPECT_TRUE(Contains(square, square));
    EXPECT_FALSE(Contains(square, {1, 1, 10, 1}));
}

TEST(KitArithmetic, TextSearchCanIgnoreCase) {
    EXPECT_FALSE(zdStringExtensions::Contains("Larkhollow", "HOLL", false));
    EXPECT_TRUE(zdStringExtensions::Contains("Larkhollow", "HOLL", true));
    EXPECT_EQ(zdStringExtensions::MakeRelativePath("x/assets/ui/a.png"), "assets/ui/a.png");
}

}  // namespace

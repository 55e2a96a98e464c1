/*
 * Checks the maths helpers, curves, random numbers and clock against values worked out by hand,
 * with attention to edges such as no elapsed time, rays that miss and empty ranges.
 */
#include "engine/core/Math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(Math, AnglesComeBackAsTheyWereGiven) {
    // The angles are compared as plain numbers, so 354 must not come back as the equivalent -6.
    for (const Vec3& degrees : {Vec3(0, 0, 354), Vec3(0, 200, 0), Vec3(30, 120, 45), Vec3(300, 10, 190)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(degrees)), degrees), 0.01f);
    }
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(Facing({3, 0, 0}) * FORWARD, RIGHT), 1e-5f);
}

TEST(Math, DampingArrivesWithoutOvershootAndStandsStillWithoutTime) {
    float velocity = 500;
    EXPECT_EQ(SmoothDamp(1.0f, 2.0f, velocity, 0.1f, UNLIMITED, 0), 1);
    // At a speed of 500 this step would cover 25 units with 1 to go. It must end exactly on the
    // target and clear the velocity, from which the next part starts.
    EXPECT_EQ(SmoothDamp(1.0f, 2.0f, velocity, 0.1f, UNLIMITED, 0.05f), 2);
    EXPECT_EQ(velocity, 0);

    float value = 0;
    for (int frame = 0; frame < 64; ++frame) value = SmoothDamp(value, 100.0f, velocity, 0.1f, 10, 1.0f / 64);
    EXPECT_GT(value, 5);
    EXPECT_LE(value, 10);
}

TEST(Math, RaysMissWhatIsBehindOrBesideThem) {
    // The 2 is the full width, so the near face is at 4 and the sides are at 1.
    const Bounds box = Bounds::Around({0, 0, 5}, Vec3(2));
    EXPECT_EQ(box.Intersect({Vec3(0), FORWARD}), 4);
    EXPECT_FALSE(box.Intersect({Vec3(0), -FORWARD}));
    EXPECT_FALSE(box.Intersect({{2, 0, 0}, FORWARD}));

    const Plane wall = Plane::Through({0, 0, 5}, -FORWARD);
    EXPECT_EQ(wall.Intersect({Vec3(0), FORWARD}), 5);
    EXPECT_FALSE(wall.Intersect({Vec3(0), -FORWARD}));
    EXPECT_FALSE(wall.Intersect({Vec3(0), UP}));
}

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    const Curve eased{{{1, 0}, {3, 8}}};
    // With flat slopes at both keys, a quarter of the way gives 3t² - 2t³ = 0.15625, and 8 times
    // that is 1.25.
    EXPECT_FLOAT_EQ(eased.Evaluate(1.5f), 1.25f);
    EXPECT_EQ(eased.Evaluate(-5), 0);
    EXPECT_EQ(eased.Evaluate(9), 8);
}

TEST(Random, CoversItsRangeWithoutTheUpperBound) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Int(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(Random::Int(3, 3), 3);
    // A reversed range gives its first bound, as an empty one does.
    EXPECT_EQ(Random::Int(3, -9), 3);
}

TEST(Clock, APauseStopsGameTimeAlone) {
    Clock::SetNow(*Clock::ParseLocal("2024-03-05T23:59:59"));
    Clock::SetTimeScale(0);
    // Carries 23:59:59 over midnight to 00:00:00.250 of the next day.
    Clock::Advance(1.25);

    EXPECT_EQ(Clock::GameTime(), 0);
    EXPECT_EQ(Clock::RealFrameTime(), 1.25f);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2024, 3, 6, 0, 0, 0, 250, 3}));
}

}  // namespace

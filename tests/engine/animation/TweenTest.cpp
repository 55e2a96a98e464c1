/*
 * Checks easing curves at known points, tweens that act on objects as the world is stepped, and a
 * path of joined Bezier curves. Several tweens may run on one object together, so the expected
 * poses are sums of their parts. Sixty-four frames make a second.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/BezierPath.h"
#include "engine/reflection/Reflection.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

struct Swatch : Component {
    static void Describe(TypeBuilder<Swatch>& type) {
        // The blend finds this method by its name and hands it the current colour.
        type.Method("OnTint", [](Swatch& self, Color color) { self.color = color; });
    }

    Color color;
};

using TweenTest = WorldTest;

TEST(EasingTest, NamedCurvesPassThroughKnownPoints) {
    const struct {
        const char* name;
        float atQuarter, atThreeQuarters;
    } cases[] = {
        {"linear", 0.25f, 0.75f},
        {"easeInQuad", 0.0625f, 0.5625f},
        {"easeOutCubic", 0.5781f, 0.9844f},
        {"easeInOutQuint", 0.0156f, 0.9844f},
        {"easeInOutSine", 0.1464f, 0.8536f},
        {"easeOutExpo", 0.8232f, 0.9945f},
        {"easeInCirc", 0.0318f, 0.3386f},
        {"easeInOutBack", -0.0997f, 1.0997f},
        {"bounce", 0.4727f, 0.9727f},
    };
    for (const auto& [name, atQuarter, atThreeQuarters] : cases) {
        // The values follow from the formulas: easeInQuad gives 0.25 * 0.25 = 0.0625, and
        // easeOutCubic gives 1 - 0.75^3 = 0.5781. easeInOutBack leaves the range from 0 to 1 at
        // both points.
        EXPECT_NEAR(Eased(EaseNamed(name).value(), 0.25f), atQuarter, 1e-4f) << name;
        EXPECT_NEAR(Eased(EaseNamed(name).value(), 0.75f), atThreeQuarters, 1e-4f) << name;
    }
    EXPECT_NEAR(Eased(Ease::Spring, 0.5f), 1.051f, 1e-3f);
    EXPECT_FALSE(EaseNamed("wobbly"));
}

TEST_F(TweenTest, MovesTurnsAndShakesAddUpAndEndExactly) {
    Build("- {name: Door, rotation: [0, 90, 0]}");
    Object& door = GetObject("Door");
    Tween::MoveBy(door, {0, 0, 2}, {1, Ease::OutExpo});
    Tween::Shake(door, {0, 1, 0}, 2);
    Tween::RotateBy(door, {-0.25f, 0, 0}, {1, Ease::Linear});
    Frames(32);
    // Only the shake acts on the height, so this shows it at work alongside the move.
    EXPECT_GT(std::abs(door.GetTransform().Position().y), 0.1f);
    // The door starts out facing RIGHT. Angles are parts of a full turn, so half of -0.25 is 45
    // degrees, which points between RIGHT and UP.
    EXPECT_THAT(door.GetTransform().Forward(), IsNear(Normalized(RIGHT + UP)));

    // The opposite turn starts while the first is still running; together they come to nothing.
    // The move of 2 along the door's own forward ends at x = 2.
    Tween::RotateBy(door, {0.25f, 0, 0}, {1});
    Wait(2);
    EXPECT_THAT(door.GetTransform().Position(), IsNear({2, 0, 0}));
    EXPECT_THAT(door.GetTransform().Forward(), IsNear(RIGHT));
}

TEST_F(TweenTest, TweensRepeatUntilTheirOwnObjectIsStopped) {
    Register<Swatch>();
    Build("- {name: Hatch, scale: 2, components: {Swatch: {}}, children: [{name: Arrow, scale: 2}]}");
    Tween::ScaleBy(GetObject("Hatch"), Vec3{3}, {1, Ease::Linear, Repeat::Loop});
    Tween::Blend(GetObject("Hatch"), BLACK, WHITE, {1, Ease::Linear, Repeat::PingPong}, "OnTint");
    Tween::GrowBy(GetObject("Arrow"), Vec3{3}, {1, Ease::Linear, Repeat::PingPong});
    // Eighty frames are one and a quarter runs. The looped scale is a quarter of the way from 2 to
    // 6, which is 3, and the tint is on its way back at 0.75.
    Frames(64 + 16);
    Tween::StopAll(GetObject("Hatch"));
    Frames(16);
    EXPECT_THAT(GetObject("Hatch").GetTransform().LocalScale(), IsNear(Vec3{3}));
    EXPECT_FLOAT_EQ(Get<Swatch>("Hatch").color.r, 0.75f);
    // Stopping the parent leaves the child's tween running. At 96 frames it is half way back: 2 +
    // 3 * 0.5 = 3.5.
    EXPECT_THAT(GetObject("Arrow").GetTransform().LocalScale(), IsNear(Vec3{3.5f}));

    // The arrow's endless tween is still running when its object goes; the next frames must cope
    // with that.
    GetObject("Hatch").Destroy();
    Frames(2);
}

TEST_F(TweenTest, APathRunsThroughItsCurvesInTheWorld) {
    Build(R"(
- name: Path
  position: [10, 0, 0]
  components: {BezierPath: {points: [[0, 0], [0, 4], [2, 4], [2, 0], [2, -4], [4, -4], [4, 0]]}})");
    const BezierPath& path = Get<BezierPath>("Path");
    EXPECT_THAT(path.PointAt(-1), IsNear({10, 0, 0}));
    // Seven points make two cubic curves that share the fourth. A quarter of the path is the
    // middle of the first: x = (3 * 2 + 2) / 8 = 1 and y = (3 * 4 + 3 * 4) / 8 = 3, moved by the
    // object's 10. Values below 0 stay at the start.
    EXPECT_THAT(path.PointAt(0.25f), IsNear({11, 3, 0}));
    EXPECT_THAT(path.PointAt(0.75f), IsNear({13, -3, 0}));
    EXPECT_THAT(path.PointAt(1), IsNear({14, 0, 0}));
}

}  // namespace

/*
 * Lets controls follow objects in front of a camera, and checks where they lie, how they fade,
 * when they hide and which is drawn above. The fixture builds the objects first and the screen
 * after them, then gives each follower its camera and object. The tests move, swap or destroy
 * objects and run a frame before they look, since the followers catch up as frames run.
 */
#include "engine/render/Camera.h"
#include "kit/animation/behaviours/zdFollowObject.h"
#include "kit/animation/behaviours/zdFollowObject3D.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

namespace {

class FollowObjectTest : public KitTest {
protected:
    FollowObjectTest() {
        Build(R"(
- {name: Eye, components: {Camera: {farClip: 100}}}
- {name: Near, position: [0, 0, 5]}
- {name: Middle, position: [0, 0, 10]}
- {name: Nearest, position: [0, 0, 2]}
- {name: Fading, position: [0, 0, 17.5]}
- {name: Behind, position: [1, 0, -5]}
)");
        BuildScreen(R"(
- name: A
  rect: [0, 0, 100, 50]
  components: {Swatch: {}, zdFollowObject: {enabled: false}}
- name: B
  rect: [0, 0, 100, 50]
  components: {Swatch: {}, zdFollowObject: {enabled: false, anchor: TopLeft}}
- name: C
  rect: [0, 0, 100, 50]
  components: {Swatch: {}, zdFollowObject: {enabled: false}}
)");
        // As the game's code does it: set up while switched off.
        for (const auto& [control, object] : {std::pair{"A", "Near"}, {"B", "Middle"}, {"C", "Nearest"}}) {
            auto& follow = Get<zdFollowObject>(control);
            follow.mainCamera = &Get<Camera>("Eye");
            follow.attach = &GetObject(object);
            // This comes last because a follower that is enabled without an object switches itself
            // off again, as the last test shows.
            follow.SetSwitchedOn(true);
        }
        Frames();
    }
};

TEST_F(FollowObjectTest, AControlLiesOnTheSideOfItsObjectThatItsAnchorNames) {
    // The objects lie straight ahead, in the middle of the screen.
    EXPECT_THAT(RectOf("A"), IsAbout(Rect{910, 515, 100, 50}));
    // The middle of the 1920 x 1080 screen is (960, 540). A is centred on it, at 960 - 50 and 540
    // - 25, while B ends there with its lower right corner, at 960 - 100 and 540 - 50.
    EXPECT_THAT(RectOf("B"), IsAbout(Rect{860, 490, 100, 50})) << "Above and to the left of the point";
    EXPECT_TRUE(Control("A").IsVisible());
    EXPECT_EQ(Control("A").Opacity(), 1);
}

TEST_F(FollowObjectTest, ItFadesWithTheDistanceAndHidesBehindTheCamera) {
    auto& follow = Get<zdFollowObject>("A");
    follow.attach = &GetObject("Fading");
    Frames();
    EXPECT_THAT(Control("A").Opacity(), FloatNear(0.5f, 0.01f));

    // The object also moves sideways, so a control that still followed it would leave the middle
    // and fail the check of its place.
    GetObject("Fading").GetTransform().SetPosition({3, 0, 25});
    Frames();
    EXPECT_EQ(Control("A").Opacity(), 0);
    EXPECT_THAT(RectOf("A"), IsAbout(Rect{910, 515, 100, 50})) << "Beyond the distance it is not moved";

    // The test is made only once the control would move.
    follow.attach = &GetObject("Behind");
    // Behind has an x of 1, which puts its point on the screen away from the middle, where A still
    // stands. That makes the control due to move, and so the test takes place.
    Frames();
    EXPECT_FALSE(Control("A").IsVisible());

    follow.attach = &GetObject("Near");
    Frames();
    EXPECT_TRUE(Control("A").IsVisible());
    // Once its object is gone, the control is hidden and not left standing at the last place.
    GetObject("Near").Destroy();
    Frames(2);
    EXPECT_FALSE(Control("A").IsVisible());
}

TEST_F(FollowObjectTest, TheControlOfANearerObjectIsDrawnAbove) {
    // The objects of B, A and C are 10, 5 and 2 away, so the orders are b, b + 1 and b + 2.
    const int a = Control("A").ZOrder();
    const int b = Control("B").ZOrder();
    const int c = Control("C").ZOrder();
    EXPECT_LT(b, a);
    EXPECT_LT(a, c);
    EXPECT_EQ(std::min({a, b, c}), b);
    EXPECT_EQ(c, b + 2);

    // Of two at one distance, the one that came first stays below; the order follows the objects as they move.
    Get<zdFollowObject>("C").attach = &GetObject("Near");
    Frames();
    EXPECT_EQ(Control("A").ZOrder(), b + 1);
    EXPECT_EQ(Control("C").ZOrder(), b + 2);
    // Now B's object is the nearest, at a distance of 1. The same three places are dealt out
    // afresh; b is still the number read at the start, not B's present order.
    GetObject("Middle").GetTransform().SetPosition({0, 0, 1});
    Frames();
    EXPECT_EQ(Control("A").ZOrder(), b);
    EXPECT_EQ(Control("C").ZOrder(), b + 1);
    EXPECT_EQ(Control("B").ZOrder(), b + 2);
}

TEST_F(FollowObjectTest, AFollowerWithoutAnObjectSaysSoAndSwitchesItselfOff) {
    LogCapture log;
    BuildScreen(R"(
- {name: Lost, rect: [0, 0, 10, 10], components: {Swatch: {}, zdFollowObject: {enabled: false}}}
- {name: Solid, rect: [0, 0, 10, 10], components: {Swatch: {}, zdFollowObject3D: {enabled: false, liveUpdate: true}}}
)");
    Get<zdFollowObject>("Lost").mainCamera = &Get<Camera>("Eye");
    Get<zdFollowObject>("Lost").SetSwitchedOn(true);
    Get<zdFollowObject3D>("Solid").attachedTo = &GetObject("Middle");
    // No frame runs before the position is checked, so enabling alone must bring Solid to its
    // object. It must also do so without a warning, as the list holds just the one from Lost.
    Get<zdFollowObject3D>("Solid").SetSwitchedOn(true);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Configuration incomplete")));
    EXPECT_FALSE(GetObject("Lost").Find<zdFollowObject>()->IsSwitchedOn());
    EXPECT_EQ(GetObject("Solid").GetTransform().Position(), Vec3(0, 0, 10));
}

}  // namespace

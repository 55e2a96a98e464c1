/*
 * Moves characters and rigid bodies through a stepped world and compares where they end up with
 * distances worked out from speed and time. Most tests build a floor and the player first, then
 * drive the player with Walk, which steps the world and makes two moves in every frame. The others
 * let bodies move on their own and wait. Limits are tight where the way can be calculated and
 * loose where props tumble.
 */
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class MotionTest : public WorldTest {
protected:
    // The floor comes first in the list, so the objects must be given as further items of the same
    // YAML list.
    void BuildOnFloor(const std::string& objects) {
        Build("- {name: Floor, template: House/Building/Floor, with: {width: 60, depth: 60}}\n" + objects);
    }

    /// As the run does it: once along the ground and once down.
    void Walk(Vec3 velocity, float seconds, double frameSeconds = FRAME_SECONDS) {
        CharacterController& player = Get<CharacterController>("Player");
        // The time is rounded to whole frames: 1 second in frames of 0.25 makes 4 of them.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            world.Step(frameSeconds);
            player.Walk(velocity);
            player.Walk(-UP);
        }
    }

    static Vec3 PositionOf(std::string_view name) { return GetObject(name).GetTransform().Position(); }
};

// Ends in a line break so that more items can be added straight after it.
const std::string PLAYER = "- {name: Player, template: House/Parent}\n";

TEST_F(MotionTest, TheCharacterFallsLandsAndWalksAtItsSpeed) {
    BuildOnFloor(PLAYER);
    GetObject("Player").GetTransform().SetPosition({0, 3, 0});
    Walk({}, 0.5f);
    // Falling at 14 for half a second covers 1.75, so the player is at about 1.25 and still in the
    // air.
    EXPECT_NEAR(PositionOf("Player").y, 3 - 14 * 0.5 * 0.5 / 2, 0.1) << "two calls a frame fall only once";
    EXPECT_FALSE(Get<CharacterController>("Player").IsGrounded());

    // The 9 upwards must have no effect: the player lands and goes 3 * 2 and 4 * 2 along the
    // ground.
    Walk({3, 9, 4}, 2);
    EXPECT_THAT(PositionOf("Player"), IsNear({6, 0, 8}, 0.01f));
    EXPECT_TRUE(Get<CharacterController>("Player").IsGrounded());
}

TEST_F(MotionTest, TheCharacterSlidesAlongWallsAndOverTheirSeams) {
    // The walls meet at x 2, on the player's way to x 6. Their near face is at z 0.99, and the
    // player's middle stops 0.45 before it.
    BuildOnFloor(PLAYER + R"(
- {name: A, position: [0, 1, 1], components: {BoxCollider: {size: [4, 2, 0.02]}}}
- {name: B, position: [12, 1, 1], components: {BoxCollider: {size: [20, 2, 0.02]}}})");
    Walk({4, 0, 4}, 1.5f);
    EXPECT_THAT(PositionOf("Player"), IsNear({6, 0, 0.54f}, 0.05f));

    // This is 50 units in each frame against a wall 0.02 thick, so testing only the end of each
    // move would miss it.
    Walk({0, 0, 200}, 1, 0.25);
    EXPECT_THAT(PositionOf("Player"), IsNear({6, 0, 0.54f}, 0.05f)) << "no speed and no long frame gets through";
}

TEST_F(MotionTest, TheCharacterGetsOutOfAWedgeAndOutOfFurnitureItWasPutIn) {
    // The two walls come closer together as z grows, so the player ends up pressed against both at
    // once.
    BuildOnFloor(PLAYER + R"(
- {name: Left, position: [-0.5, 1, 4], rotation: [0, 10, 0], components: {BoxCollider: {size: [0.1, 2, 6]}}}
- {name: Right, position: [0.5, 1, 4], rotation: [0, -10, 0], components: {BoxCollider: {size: [0.1, 2, 6]}}}
- {name: Wardrobe, template: House/Furniture/Wardrobe, position: [10, 0, 0]})");
    Walk({0, 0, 10}, 2);
    EXPECT_THAT(PositionOf("Player"), IsNear({0, 0, 3.9f}, 0.3f));
    // Five units back from about 3.9 would reach -1.1; being stuck, even for a while, would fall
    // short.
    Walk({0, 0, -5}, 1);
    EXPECT_LT(PositionOf("Player").z, -0.5f);

    // Puts the player inside the wardrobe. Walking with no speed has to be enough to push it out
    // to the front.
    GetObject("Player").GetTransform().SetPosition({10, 0, 0.1f});
    Walk({}, 0.1f);
    EXPECT_THAT(PositionOf("Player"), IsNear({10, 0, 0.825f}, 0.01f));
}

TEST_F(MotionTest, ARoundBodyStopsAWalkerThatComesAtItHeadOnAndOnlyThat) {
    struct Case {
        float aside;  // how far the walk passes to the side of the body's middle
        float within;
        bool stops;
    };
    // The walker touches the body 0.75 from its middle: 0.3 aside meets it 24 degrees off head-on, 0.5 aside 42.
    BuildOnFloor(PLAYER);
    // The first two meet the body within 30 degrees of head-on and stop. The third meets it at a
    // wider angle, and the last has a limit of 0, so even a nearly central meeting slides past.
    for (const Case& c : {Case{0, 30, true}, Case{0.3f, 30, true}, Case{0.5f, 30, false}, Case{0.05f, 0, false}}) {
        GetObject("Player").GetTransform().SetPosition({0, 0, 0});
        // Doubled braces come out of fmt as single ones; only the two empty pairs are filled in.
        Build(
            fmt::format("- {{name: Body, position: [{}, 0, 3], components: {{SphereCollider: "
                        "{{center: [0, 0.8, 0], radius: 0.3, stopsWalkersWithin: {}}}}}}}",
                        c.aside, c.within));
        Walk({}, 0.1f);
        Walk({0, 0, 5}, 2);
        if (c.stops) {
            // The middles are 0.75 apart on contact, so 0.3 aside the player stops at 3 -
            // sqrt(0.5625 - 0.09) = 2.31.
            EXPECT_THAT(PositionOf("Player"), IsNear({0, 0, 3 - std::sqrt(0.75f * 0.75f - c.aside * c.aside)}, 0.02f))
                << c.aside;
        } else {
            EXPECT_GT(PositionOf("Player").z, 5) << c.aside << " aside slides round it and walks on";
        }
        if (c.stops) {
            // Stopping must hold only towards the body. Half a second back covers 2.5, from at
            // most 2.31 to below 0.
            Walk({0, 0, -5}, 0.5f);
            EXPECT_LT(PositionOf("Player").z, 0.5f) << c.aside << " backs away freely";
        }
        GetObject("Body").Destroy();
        // Lets the destroyed body go before the next case builds another of the same name.
        Frames(2);
    }
}

TEST_F(MotionTest, TheCharacterKnocksPropsAsideAndReportsIt) {
    BuildOnFloor(PLAYER + "- {name: Lamp, template: House/Props/FloorLamp, position: [0.1, 0, 2]}");
    std::vector<ControllerHit> hits;
    CharacterController& player = Get<CharacterController>("Player");
    player.Hit.Add(&player, [&](const ControllerHit& hit) {
        // The floor is hit as well, but has no body, so only props are kept.
        if (hit.body) hits.push_back(hit);
    });
    Walk({}, 2);
    // Compared exactly: even a slight settling in these two seconds would count as movement.
    EXPECT_EQ(PositionOf("Lamp"), Vec3(0.1f, 0, 2)) << "it sleeps until touched";

    Walk({0, 0, 5}, 1);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().body, &Get<RigidBody>("Lamp"));
    EXPECT_THAT(hits.front().moveDirection, IsNear(FORWARD));
    // Gives the lamp time to fall and come to rest.
    Walk({}, 3);
    EXPECT_GT(glm::distance(PositionOf("Lamp"), Vec3(0.1f, 0, 2)), 1);
    EXPECT_LT(GetObject("Lamp").GetTransform().Up().y, 0.5f) << "it has fallen over";
}

TEST_F(MotionTest, AJammedPropSlowsTheCharacterButDoesNotStopIt) {
    // The bar is 5 wide and lies across the way in front of the doorway.
    BuildOnFloor(PLAYER + R"(
- {template: House/Building/Doorway, position: [0, 0, 3]}
- {name: Bar, position: [0, 0.6, 2.4], components: {RigidBody: {mass: 20}, BoxCollider: {size: [5, 1.2, 0.8]}}})");
    Walk({0, 0, 5}, 2);
    // Unhindered the player would reach z 10. Beyond 6 it has got past the doorway, and below 9.8
    // it has been slowed.
    EXPECT_THAT(PositionOf("Player").z, testing::AllOf(testing::Gt(6), testing::Lt(9.8f)));
}

TEST_F(MotionTest, RandomRunningLeavesEverybodyAndEverythingInTheHouse) {
    LoadScene("sample_house");
    for (int leg = 0; leg < 80; ++leg) {
        // Each leg covers up to 5 units in a random direction, so over 80 of them the player runs
        // into walls and furniture again and again.
        Walk(FromEuler({0, Random::Float(0, 360), 0}) * FORWARD * 10.0f, 0.5f);
        ASSERT_NEAR(PositionOf("Player").y, 0, 0.01f);
    }
    const Bounds house{{-9, -0.1f, -8}, {9, 3, 8}};
    for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
        const Vec3 place = body->GetTransform().Position();
        // Bounds with equal corners stand for a single point.
        EXPECT_TRUE(house.Overlaps({place, place})) << body->GetObject().Name();
    }
}

TEST_F(MotionTest, BodiesAnswerImpulsesAndTorquesUnlessKinematic) {
    Build(R"(
- {name: Free, components: {RigidBody: {gravity: false, mass: 2, spinDamping: 0}}}
- {name: Held, components: {RigidBody: {kinematic: true}}})");
    for (const char* name : {"Free", "Held"}) {
        Get<RigidBody>(name).AddImpulse({4, 0, 0});
        Get<RigidBody>(name).AddTorque({0, 64, 0});
    }
    Wait(3);
    // An impulse of 4 on a mass of 2 gives a speed of 2, and so 6 units in 3 seconds without
    // gravity.
    EXPECT_THAT(PositionOf("Free"), IsNear({6, 0, 0}, 0.05f));
    // The turn is expected at half a radian a second, which makes 1.5 radians or about 86 degrees.
    EXPECT_NEAR(GetObject("Free").GetTransform().Angles().y, glm::degrees(0.5f * 3), 1);
    EXPECT_EQ(PositionOf("Held"), Vec3(0));
}

TEST_F(MotionTest, ABodyFallsWhenWhatItRestsOnIsDestroyedAndCanBeTeleported) {
    BuildOnFloor(R"(
- {name: Lower, template: House/Props/Carton}
- {name: Upper, template: House/Props/Carton, position: [0, 0.6, 0]})");
    // The cartons come to rest first, so the upper one has to be roused when its support
    // disappears.
    Wait(1);
    GetObject("Lower").Destroy();
    Wait(3);
    EXPECT_THAT(PositionOf("Upper"), IsNear({0, 0, 0}, 0.05f));

    // Setting the transform must move the body too, which then falls from its new place.
    GetObject("Upper").GetTransform().SetPosition({5, 1, 0});
    Wait(2);
    EXPECT_THAT(PositionOf("Upper"), IsNear({5, 0, 0}, 0.05f));
}

}  // namespace

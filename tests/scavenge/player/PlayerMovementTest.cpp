/*
 * Posts finger drags and key presses, lets game time pass, then checks where the parent stands,
 * how fast it moves and how far it has turned. The first fixture leaves the floor open with the
 * parent at the origin facing +z, so Z() reads as the distance walked. The second puts two props
 * in the way and reads the collision count.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "scavenge/player/PlayerMovement.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

class PlayerMovementTest : public PlayerTest {
protected:
    PlayerMovementTest() { EnterHouse(); }

    static float Z() { return Player().GetTransform().Position().z; }
    static bool IsRunning() { return Player().Find<Animator>()->GetBool("running"); }
};

TEST_F(PlayerMovementTest, AStickHeldForwardWalksAndFreedRunsUpTowardsFullSpeed) {
    HoldDrag(STICK, {0, 200});
    Wait(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_GT(Z(), 4);
    EXPECT_LT(Z(), 5.01f);  // walking speed while the preparation limits it
    EXPECT_FLOAT_EQ(Movement().Speed().y, 5);

    Movement().EnableLimitedMove(false, true);
    Wait(3);
    EXPECT_GT(Movement().Speed().y, 6.5f);  // most of the way after three of its five seconds
    EXPECT_LT(Movement().Speed().y, 10);

    Release();
    Wait(0.5f);
    EXPECT_FALSE(IsRunning());
    EXPECT_FLOAT_EQ(Movement().Speed().y, 5);
    const float stoppedAt = Z();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Z(), stoppedAt);
}

TEST_F(PlayerMovementTest, ASmallDeflectionDoesNotMoveAndBackwardsStaysAtWalkingSpeed) {
    HoldDrag(STICK, {0, 16});  // 16 px make a stick of 1.2 out of 4: below the dead zone
    Wait(1);
    EXPECT_FALSE(IsRunning());
    EXPECT_NEAR(Z(), 0, 0.01f);
    Release();

    // With the limit lifted a forward drag would climb past 5, so the 5 expected below is owed to
    // walking backwards, not to the limit.
    Movement().EnableLimitedMove(false, true);
    HoldDrag(STICK, {0, -200});
    Wait(1);
    EXPECT_LT(Z(), -4);
    EXPECT_FLOAT_EQ(Movement().Speed().y, 5);
}

TEST_F(PlayerMovementTest, TheBackKeyStepsBackWithoutTurningTheParentOrSwingingTheCamera) {
    const Transform& eye = GetObject("Player/CameraRig/Camera").GetTransform();
    const Vec3 looking = eye.Forward();
    for (const Key back : {Key::S, Key::Down}) {
        // Taken anew for each key, as the second starts where the first left the parent.
        const float from = Z();
        Input::PostKey(back, true);
        // Checked after every step, since a swing that came back by the end would otherwise pass;
        // a dot product of 0.9999 allows about 0.8 degrees.
        for (int frame = 0; frame < 64; ++frame) {
            Frames();
            EXPECT_NEAR(Player().GetTransform().Angles().y, 0, 0.01f) << EnumName(back);
            EXPECT_GT(glm::dot(eye.Forward(), looking), 0.9999f) << EnumName(back);
        }
        Input::PostKey(back, false);
        Wait(0.3f);
        EXPECT_LT(Z(), from - 4) << EnumName(back) << " steps back at a walk";
        EXPECT_FLOAT_EQ(Movement().TargetRotation(), 0);
    }
}

TEST_F(PlayerMovementTest, ATurnDragTurnsRightAndATurnWhileBlockedIsLost) {
    HoldDrag(TURN, {100, 0});  // 100 px at the sensitivity of 0.6 turn by 30 degrees
    Wait(1.5f);
    EXPECT_NEAR(Player().GetTransform().Angles().y, 30, 0.1f);
    EXPECT_GT(Player().GetTransform().Forward().x, 0.4f);
    Release();

    Movement().Block(true);
    // The whole drag, lift included, happens while blocked; had it counted, the target would read
    // 60.
    HoldDrag(TURN, {100, 0});
    Release();
    Movement().Block(false);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Movement().TargetRotation(), 30);
    EXPECT_NEAR(Player().GetTransform().Angles().y, 30, 0.1f);
}

TEST_F(PlayerMovementTest, ManyTurnsAddUpPastAFullCircle) {
    // Each drag runs from x 700 to 1100, inside the turning half. At 0.3 degrees a pixel 400 px
    // give 120 degrees, so three make 360, where a wrapped angle would read 0.
    for (int i = 0; i < 3; ++i) {
        HoldDrag({700, 200}, {400, 0});
        Release();
    }
    Wait(2);
    EXPECT_FLOAT_EQ(Movement().TargetRotation(), 360);
    EXPECT_NEAR(Movement().CurrentRotation(), 360, 0.1f);
}

TEST_F(PlayerMovementTest, BlockingStopsTheParentAndDropsTheStick) {
    HoldDrag(STICK, {0, 200});
    Wait(0.5f);
    Movement().Block(true);
    // Read with no frame after the block, so even one more step would show.
    const float stoppedAt = Z();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Z(), stoppedAt);
    EXPECT_FALSE(IsRunning());

    Movement().Block(false);  // the finger is still down, but its drag was dropped
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Z(), stoppedAt);
    Release();
}

TEST_F(PlayerMovementTest, KeysWalkAndTurnAsFingersWould) {
    Input::PostKey(Key::W, true);
    Wait(1);
    EXPECT_GT(Z(), 4);
    Input::PostKey(Key::W, false);
    Input::PostKey(Key::E, true);
    Wait(0.5f);
    Input::PostKey(Key::E, false);
    Wait(1);
    EXPECT_GT(Movement().TargetRotation(), 20);
}

}  // namespace

namespace {

class PlayerBumpTest : public PlayerTest {
protected:
    PlayerBumpTest() {
        EnterHouse(
            "{name: Stool, template: House/Props/Stool, position: [0, 0, 2]}, "
            "{name: Crate, template: House/Props/Stool, position: [0.6, 0, 2.2]}");
    }

    // Qualified because PlayerTest::Player() hides it and returns the scene object instead.
    static int Collisions() { return ServicesTest::Player().GetRecord<int>("Collisions"); }
};

TEST_F(PlayerBumpTest, BumpsShoveLooseThingsAndCountOnceInHalfASecond) {
    Movement().EnableLimitedMove(false, true);
    HoldDrag(STICK, {0, 200});
    // At 5 units a second or a little more this covers at least about 2.25 units, enough to meet
    // the stool at 2 and the crate at 2.2, yet ends within the half second that counts one bump.
    Wait(0.45f);  // into both, one after the other
    EXPECT_EQ(Collisions(), 1);
    Wait(1);
    Release();
    EXPECT_GT(GetObject("Stool").GetTransform().Position().z, 2.5f);
    EXPECT_GE(Collisions(), 1);
}

TEST_F(PlayerBumpTest, WithoutPushingNothingCounts) {
    Movement().EnableLimitedMove(true, false);
    HoldDrag(STICK, {0, 200});
    // Long enough to reach the stool 2 units ahead at walking speed, so a count of zero does not
    // come from falling short.
    Wait(1);
    Release();
    EXPECT_EQ(Collisions(), 0);
}

}  // namespace

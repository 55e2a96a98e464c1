/*
 * Checks the on-screen controls from the finger to the result: the knob's place, walking and
 * turning with two fingers, and the shared input events, which must be empty once the controls are
 * destroyed.
 */
#include "engine/ui/UiRect.h"
#include "scavenge/player/InputController.h"
#include "scavenge/player/JoysticPanel.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

class TouchControlsTest : public PlayerTest {
protected:
    TouchControlsTest() { EnterHouse(); }

    static Vec2 Knob() { return Get<UiRect>("Screen/Controls/Stick/Base/Knob").AnchoredPosition(); }
};

TEST_F(TouchControlsTest, TheKnobFollowsTheDragToTheEdgeOfItsCircleAndSpringsBack) {
    HoldDrag(STICK, {300, 0});
    Wait(1);
    EXPECT_NEAR(Knob().x, 110, 0.5f);
    EXPECT_NEAR(Knob().y, 0, 0.5f);
    Release();
    Wait(1);
    EXPECT_NEAR(glm::length(Knob()), 0, 0.5f);
    EXPECT_EQ(Movement().TargetDirection(), Vec2(0));
}

TEST_F(TouchControlsTest, TwoFingersWalkAndTurnAtOnce) {
    HoldDrag(STICK, {0, 200});
    // HoldDrag and Release use finger 1, so the second touch needs its own id.
    Input::PostFingerDown(2, TURN);
    Frames();
    Input::PostFingerMove(2, TURN + Vec2(100, 0));
    Wait(1);
    EXPECT_FLOAT_EQ(Movement().TargetRotation(), 30);
    EXPECT_GT(Player().GetTransform().Position().z, 2);
    Input::PostFingerUp(2);
    Release();
}

TEST_F(TouchControlsTest, TheControlsLetGoOfTheirListenersWhenTheyGo) {
    int taps = 0;
    InputController::Events().OnClick.Add(&Player(), [&taps] { ++taps; });
    Tap({640, 690});
    Tap({200, 200});  // a tap on the stick is a tap too
    EXPECT_EQ(taps, 2);

    GetObject("Screen/Controls").Destroy();
    Frames();
    // The list also held the test's own listener, added for the player, who is still there; it
    // must go along with the controls' own.
    EXPECT_FALSE(InputController::Events().OnClick.HasHandlers());
    EXPECT_FALSE(InputController::Events().OnJoysticDrag.HasHandlers());
}

}  // namespace

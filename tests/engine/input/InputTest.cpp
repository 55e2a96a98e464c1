/*
 * Posts raw input events, runs frames and checks the state that a game would read after them.
 * Phases condenses the touches into a string with one section for each frame, so that a whole
 * sequence can be compared at once. Events posted together need not show together, because a
 * finger has one phase in a frame.
 */
#include "engine/input/Input.h"

#include "engine/input/OnScreenKeyboard.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

struct InputTest : WorldTest {
    /// Each frame's touches, as "0Began 1Moved|...".
    std::string Phases(int frames) {
        std::string phases;
        for (int i = 0; i < frames; ++i) {
            Frames();
            for (const Touch& touch : Input::Touches()) phases += std::to_string(touch.finger) + EnumName(touch.phase);
            phases += '|';
        }
        return phases;
    }
};

TEST_F(InputTest, TapsFasterThanFramesAreSpreadOutAndCounted) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::PostFingerDown(77, {5, 5});
        Input::PostFingerUp(77);
    }
    // The four events of the two taps need four frames; the last Ended shows up in the Phases call
    // further down.
    EXPECT_EQ(Phases(3), "0Began|0Ended|0Began|");
    EXPECT_EQ(Input::Touches().at(0).tapCount, 2);
    EXPECT_TRUE(Input::Mouse(MouseButton::Left).wentDown);
    EXPECT_EQ(Phases(2), "0Ended||");
}

TEST_F(InputTest, FingersKeepTheirNumbersUntilTheFocusIsLost) {
    Input::PostFingerDown(10, {0, 0});
    Input::PostFingerDown(20, {0, 0});
    Input::PostKey(Key::W, true);
    EXPECT_EQ(Phases(1), "0Began1Began|");
    Input::PostFingerUp(10);
    Input::PostFingerMove(20, {3, 4});
    EXPECT_EQ(Phases(1), "0Ended1Moved|");
    EXPECT_EQ(Input::Touches().at(1).delta, Vec2(3, 4));

    // Losing the focus cancels the finger for one frame and then drops it. W is let go as well,
    // though no release was posted for it.
    Input::PostFocus(false);
    EXPECT_EQ(Phases(2), "1Canceled||");
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

TEST_F(InputTest, TheMouseIsOneFingerAndItsWheelAPinch) {
    Input::SetMouseActsAsFinger(true);
    Input::SetTouchesActAsMouse(false);
    Input::PostMouseMove({600, 300});
    Input::PostMouseButton(MouseButton::Left, true);
    EXPECT_EQ(Phases(1), "0Began|");
    EXPECT_FALSE(Input::Mouse(MouseButton::Left).held);
    EXPECT_TRUE(Input::IsAnyKeyHeld());
    Input::PostMouseButton(MouseButton::Left, false);
    // Lets the finger end, so that the two of the wheel are numbered from 0 again.
    Frames(2);

    Input::PostMouseWheel(1);
    EXPECT_EQ(Phases(2), "0Began1Began|0Moved1Moved|");
    EXPECT_LT(Input::Touches().at(0).delta.x, 0);
    EXPECT_GT(Input::Touches().at(1).delta.x, 0);
    Wait(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheOnScreenKeyboardTakesTheKeysUntilItEnds) {
    const auto first = OnScreenKeyboard::Open("ab");
    Input::PostText("cé");
    // Must delete the whole é, which is two bytes in UTF-8, and not just its last byte.
    Input::PostKey(Key::Backspace, true);
    Input::PostKey(Key::Return, true);
    Frames();
    EXPECT_EQ(first->Text(), "abc");
    EXPECT_TRUE(first->IsDone());

    const auto second = OnScreenKeyboard::Open("");
    Input::PostKey(Key::Escape, true);
    Frames();
    EXPECT_TRUE(second->WasCancelled());
    EXPECT_FALSE(Input::Button("Escape").wentDown);
    // This release comes after the keyboard has closed, and must still be kept from the game.
    Input::PostKey(Key::Escape, false);
    Frames();
    EXPECT_FALSE(Input::Button("Escape").wentUp);
}

}  // namespace

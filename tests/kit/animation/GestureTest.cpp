/*
 * Drives seven gesture recognisers with posted finger input and checks when each begins, changes,
 * ends or fails. The fixture puts them all on one pad, so a press feeds every recogniser that is
 * switched on, and a Watcher beside them records their messages as text. Input is posted as
 * offsets from the middle of the pad and handled in the frame that follows. Tests then read the
 * record by type name prefix, or listen to a recogniser's own events where the values matter. Most
 * limits are pinned from both sides, so the distances and waits are chosen close to them.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "kit/animation/gestures/zdDoubleTapGesture.h"
#include "kit/animation/gestures/zdFlickGesture.h"
#include "kit/animation/gestures/zdHoldGesture.h"
#include "kit/animation/gestures/zdPanGesture.h"
#include "kit/animation/gestures/zdResizeGesture.h"
#include "kit/animation/gestures/zdRotateGesture.h"
#include "kit/animation/gestures/zdTapGesture.h"
#include "kit/core/zdEventArgs.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

/// Writes down the signals and messages of the recognisers beside it, with the recogniser's state.
struct Watcher : Component {
    static void Describe(TypeBuilder<Watcher>& type) {
        // Each name gets the same handler, since Note tells the senders apart by their type. The
        // pan recogniser has no name in this list, so its test subscribes to events instead.
        for (const std::string_view name :
             {"OnTapGesture", "OnDoubleTapGesture", "OnHoldGestureStart", "OnHoldGestureEnd", "OnFlickGesture",
              "OnRotateGestureStart", "OnRotateGestureUpdate", "OnRotateGestureEnd", "OnResizeGestureStart",
              "OnResizeGestureUpdate", "OnResizeGestureEnd"}) {
            type.Method(name, [](Watcher& watcher, zdGestureBase& gesture) { watcher.Note(gesture); });
        }
    }

    // Reads the state while the message is being delivered, giving lines such as "zdTapGesture
    // Ended". The state may have moved on by the time a test looks at the recogniser itself.
    void Note(const zdGestureBase& gesture) {
        heard.push_back(gesture.GetType().name + " " +
                        std::string(AllNames<zdGestureState>().NameOf(static_cast<int>(gesture.State()))));
    }

    std::vector<std::string> heard;
};

/// A point at that distance from the origin, turned counter-clockwise from +x.
Vec2 Turned(float distance, float degrees) {
    // The cosine and sine take radians. Turned(100, 90), for example, is about (0, 100).
    const float radians = glm::radians(degrees);
    return distance * Vec2(std::cos(radians), std::sin(radians));
}

class GestureTest : public KitTest {
protected:
    GestureTest() {
        Register<Watcher>();
        // The rectangle is 1000 wide and 600 high with its middle at (900, 500), which leaves room
        // for the small offsets the tests use. The resize recogniser is given the screen's camera
        // and works with the collider.
        BuildScreen(R"(
- name: Pad
  rect: [400, 200, 1000, 600]
  components:
    Swatch: {}
    Watcher: {}
    zdTapGesture: {}
    zdDoubleTapGesture: {}
    zdHoldGesture: {}
    zdPanGesture: {}
    zdFlickGesture: {}
    zdRotateGesture: {}
    zdResizeGesture: {UICamera: "/Screen/Camera"}
    BoxCollider: {size: [1, 1, 1]}
)");
        // Measured once for the whole test, so the pad must stay where it is.
        center = ToScreen(CenterOf("Pad"));
        Frames();
    }

    /// What the watcher heard since the last call, from the recognisers whose names begin so.
    static std::vector<std::string> Heard(std::string_view from = "zd") {
        std::vector<std::string> heard;
        // The exchange empties the whole record, so lines of other recognisers are dropped and not
        // kept for a later call. Heard("zdTap") therefore also discards what the hold recogniser
        // reported.
        for (std::string& line : std::exchange(Get<Watcher>("Pad").heard, {})) {
            if (line.starts_with(from)) heard.push_back(std::move(line));
        }
        return heard;
    }

    /// Screen pixels from the middle of the pad. Each takes a frame.
    void Down(Vec2 offset, int finger = 0) {
        Input::PostFingerDown(finger, center + offset);
        Frames();
    }
    void Move(Vec2 offset, int finger = 0) {
        Input::PostFingerMove(finger, center + offset);
        Frames();
    }
    void Up(int finger = 0) {
        Input::PostFingerUp(finger);
        Frames();
    }
    // A second is longer than the 0.5 s double tap timeout set below, so the next press counts as
    // a fresh gesture.
    void Pause() { Wait(1); }

    Vec2 center;
};

TEST_F(GestureTest, ATapMustBeQuickAndStayInPlace) {
    auto& tap = Get<zdTapGesture>("Pad");
    int taps = 0;
    // The first argument ties the handler to its owner. The handler may leave out the event's
    // arguments, as here, or take the recogniser, as in the pan test.
    tap.TapGesture.Add(&tap, [&taps] { ++taps; });

    Down({0, 0});
    // 25 pixels is still a tap, while the 26 of the next attempt is not.
    Move({25, 0});
    Up();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(Heard("zdTap"), ElementsAre("zdTapGesture Ended"));
    Pause();

    Down({0, 0});
    Move({26, 0});
    Up();
    Pause();
    Down({0, 0});
    // This press stays in place and fails by its length alone.
    Wait(0.3f);
    Up();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tap.State(), zdGestureState::Failed);
    EXPECT_THAT(Heard("zdTap"), IsEmpty());
}

TEST_F(GestureTest, ADoubleTapIsTwoPressesCloseInTimeAndPlace) {
    auto& gesture = Get<zdDoubleTapGesture>("Pad");
    // With this limit, the 0.3 s gap plus the few frames of the presses passes, and the 0.6 s gap
    // further down does not.
    gesture.SetTimeout(0.5f);
    Down({0, 0});
    Up();
    Wait(0.3f);
    Down({30, 0});
    Up();
    // The message goes out at the second press, in the state Began, whereas the recogniser itself
    // reads Ended after the release.
    EXPECT_THAT(Heard("zdDouble"), ElementsAre("zdDoubleTapGesture Began"));
    EXPECT_EQ(gesture.State(), zdGestureState::Ended);

    Pause();
    Down({0, 0});
    Up();
    Wait(0.6f);
    Down({0, 0});
    Up();
    Pause();
    Down({0, 0});
    Up();
    // Quick enough but 36 pixels from the first press. The 30 pixels above were close enough.
    Down({36, 0});
    Up();
    EXPECT_THAT(Heard("zdDouble"), IsEmpty());
}

TEST_F(GestureTest, AHoldStartsAfterItsTimeAndEndsWithTheRelease) {
    auto& hold = Get<zdHoldGesture>("Pad");
    Down({0, 0});
    // The hold time lies between this check at half a second and the next at 0.8 s.
    Wait(0.5f);
    EXPECT_THAT(Heard("zdHold"), IsEmpty());
    Wait(0.3f);
    EXPECT_THAT(Heard("zdHold"), ElementsAre("zdHoldGesture Began"));
    EXPECT_GT(hold.HoldLength(), 0);
    Up();
    EXPECT_THAT(Heard("zdHold"), ElementsAre("zdHoldGesture Ended"));
    EXPECT_EQ(hold.State(), zdGestureState::None);
    EXPECT_EQ(hold.HoldLength(), 0);

    Down({0, 0});
    Wait(0.8f);
    // Throws away the Began line, so that the next check sees the cancellation alone.
    Heard();
    // Moving 26 pixels while holding cancels the hold, and it does so at the move and not at the
    // release.
    Move({0, 26});
    EXPECT_THAT(Heard("zdHold"), ElementsAre("zdHoldGesture Cancelled"));
    Up();
}

TEST_F(GestureTest, APanFollowsAnUpwardDragAndReportsEachStep) {
    auto& pan = Get<zdPanGesture>("Pad");
    std::vector<Vec2> deltas;
    // Start and move feed one list, so its order shows that the first entry covers the way from
    // the press and later ones a single step.
    pan.PanGestureStart.Add(&pan, [&](zdPanGesture& gesture) { deltas.push_back(gesture.Delta()); });
    pan.PanGestureMove.Add(&pan, [&](zdPanGesture& gesture) { deltas.push_back(gesture.Delta()); });
    int ends = 0;
    pan.PanGestureEnd.Add(&pan, [&ends] { ++ends; });

    Down({0, 0});
    // 25 pixels sideways keeps the pan from starting although the finger rose 30. Coming back to
    // 10 sideways starts it, with the delta (10, 30) counted from the press. The next move adds
    // (0, 20).
    Move({25, 30});
    EXPECT_THAT(deltas, IsEmpty()) << "Too far sideways";
    Move({10, 30});
    Move({10, 50});
    Up();
    EXPECT_THAT(deltas, ElementsAre(IsAbout(Vec2(10, 30)), IsAbout(Vec2(0, 20))));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pan.Delta(), Vec2(0));
    EXPECT_EQ(pan.State(), zdGestureState::Ended);

    Down({0, 0});
    // 10 pixels up is too short to start a pan, so the release leaves Cancelled and not Ended.
    Move({0, 10});
    Up();
    EXPECT_EQ(pan.State(), zdGestureState::Cancelled);
}

TEST_F(GestureTest, AFlickIsAQuickLevelSwipe) {
    auto& flick = Get<zdFlickGesture>("Pad");
    Down({0, 0});
    Move({60, 5});
    Move({120, 10});
    Up();
    EXPECT_THAT(Heard("zdFlick"), ElementsAre("zdFlickGesture Ended"));
    EXPECT_GT(flick.CurrentPosition().x, flick.StartPosition().x);
    // Down, two moves and Up take a frame each, so the release comes three frames of 1/64 s after
    // the press, about 0.047 s.
    EXPECT_THAT(flick.DeltaTime(), FloatNear(3 / 64.0f, 1e-3f)) << "From the press to the release";
    Pause();

    // Too slow, too steep, and a press that never moves.
    Down({0, 0});
    Move({60, 0});
    Wait(0.3f);
    Move({120, 0});
    Up();
    Pause();
    Down({0, 0});
    // Rising 60 over 120 is too steep, while the 10 over 120 above was level enough.
    Move({120, 60});
    Up();
    EXPECT_EQ(flick.State(), zdGestureState::Failed);
    Pause();
    Down({0, 0});
    Up();
    // Without a move there is nothing to judge, so the recogniser stays Possible instead of
    // failing.
    EXPECT_EQ(flick.State(), zdGestureState::Possible);
    EXPECT_THAT(Heard("zdFlick"), IsEmpty());
}

TEST_F(GestureTest, AFlickMayStrayFartherOnATablet) {
    // The pad's own recogniser is switched off, so that the one added in each round is the one
    // tested.
    Get<zdFlickGesture>("Pad").SetSwitchedOn(false);
    const float dpi = Screen::Dpi();
    for (const auto& [inches, isFlick] : {std::pair{7.0f, true}, {5.0f, false}}) {
        SCOPED_TRACE(inches);
        // Sets the density that makes the screen diagonal the wanted number of inches. At 1920 by
        // 1080 the diagonal is about 2203 pixels, so 7 inches needs about 315 dots per inch and 5
        // inches about 441. The recogniser is added after this, so it starts out with the new
        // density.
        Screen::SetDpi(glm::length(Screen::Size()) / inches);
        auto& flick = GetObject("Pad").Add<zdFlickGesture>();
        Frames();
        Down({0, 0});
        Move({60, 20});
        // Straying 45 pixels over 120 passes on the 7 inch screen and fails on the 5 inch one.
        Move({120, 45});
        Up();
        EXPECT_EQ(flick.State(), isFlick ? zdGestureState::Ended : zdGestureState::Failed);
        flick.Destroy();
        Pause();
    }
    // The density belongs to the screen and not to the fixture, so it is put back for later tests.
    Screen::SetDpi(dpi);
}

TEST_F(GestureTest, ARotationBeginsOnceItHasTurnedFarEnough) {
    auto& rotate = Get<zdRotateGesture>("Pad");
    // Builds two opposite touches that have just turned from the x axis to the given angle. Each
    // carries its position and the step that led there: at 4 degrees, finger 0 is at about (99.8,
    // 7.0) after a step of (-0.2, 7.0), and finger 1 mirrors it.
    const auto twist = [](float degrees) {
        const Vec2 arm = Turned(100, degrees);
        zdTouchInfo a(0, TouchPhase::Moved, 0, arm, arm - Vec2(100, 0), 1 / 64.0f);
        zdTouchInfo b(1, TouchPhase::Moved, 0, -arm, Vec2(100, 0) - arm, 1 / 64.0f);
        return std::vector{a, b};
    };
    EXPECT_THAT(zdRotateGesture::getAngleDelta(twist(4)), FloatNear(4, 1e-3f));
    EXPECT_THAT(zdRotateGesture::getAngleDelta(twist(-30)), FloatNear(-30, 1e-3f));

    float firstTurn = 0;
    rotate.RotateGestureStart.Add(&rotate, [&](zdRotateGesture& gesture) { firstTurn = gesture.AngleDelta(); });

    // Two real fingers turning about the middle, five degrees a frame.
    const auto place = [](float degrees) { return Turned(100, degrees); };
    Down(place(0), 0);
    Down(-place(0), 1);
    for (float degrees = 5; degrees <= 20; degrees += 5) {
        // Both moves are posted before one frame runs, so the fingers turn together. Move would
        // spend a frame on each and show a half-finished turn in between.
        Input::PostFingerMove(0, center + place(degrees));
        Input::PostFingerMove(1, center - place(degrees));
        Frames();
    }
    Up(1);
    Up(0);
    const std::vector<std::string> heard = Heard("zdRotate");
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "zdRotateGesture Began");
    EXPECT_EQ(heard[1], "zdRotateGesture Changed");
    EXPECT_EQ(heard.back(), "zdRotateGesture Ended");
    // The step to 5 degrees is too small to begin. The rotation begins at 10 and reports the whole
    // turn so far, not the last 5 degrees.
    EXPECT_THAT(firstTurn, FloatNear(10, 0.01f));
    EXPECT_EQ(rotate.AngleDelta(), 0);

    // The same fingers dragged side by side do not turn.
    Pause();
    Down({0, 100}, 0);
    Down({0, -100}, 1);
    for (float x = 20; x <= 80; x += 20) {
        // Both fingers shift by the same x, so the line between them keeps its direction and the
        // angle stays 0.
        Input::PostFingerMove(0, center + Vec2(x, 100));
        Input::PostFingerMove(1, center + Vec2(x, -100));
        Frames();
    }
    Up(1);
    Up(0);
    EXPECT_THAT(Heard("zdRotate"), IsEmpty());
}

TEST_F(GestureTest, AResizeFollowsTwoFingersOnTheColliderMovingApart) {
    auto& resize = Get<zdResizeGesture>("Pad");
    std::vector<float> deltas;
    resize.ResizeGestureUpdate.Add(&resize, [&](zdResizeGesture& gesture) { deltas.push_back(gesture.SizeDelta()); });

    Down({-50, 0}, 0);
    Down({50, 0}, 1);
    for (float spread = 60; spread <= 90; spread += 10) {
        Input::PostFingerMove(0, center + Vec2(-spread, 0));
        Input::PostFingerMove(1, center + Vec2(spread, 0));
        Frames();
    }
    // The distance goes from 100 to 120, 140, 160 and 180. That is four steps of 20 but three
    // updates, as the first step does not arrive as an update.
    EXPECT_THAT(deltas, ElementsAre(FloatNear(20, 1e-3f), FloatNear(20, 1e-3f), FloatNear(20, 1e-3f)));
    Down({0, 200}, 2);  // a third finger ends it
    EXPECT_EQ(resize.State(), zdGestureState::Ended);
    EXPECT_EQ(resize.SizeDelta(), 0);
    Up(2);
    Up(1);
    Up(0);
    // Clears the record of the first gesture, so that the last check covers the second alone.
    Heard();

    // One finger beside the collider.
    Down({0, 0}, 0);
    // 2000 pixels from the middle is far beyond the pad's half width of 500.
    Down({2000, 0}, 1);
    Input::PostFingerMove(1, center + Vec2(2100, 0));
    Frames(3);
    Up(1);
    Up(0);
    EXPECT_THAT(Heard("zdResize"), IsEmpty());
}

}  // namespace

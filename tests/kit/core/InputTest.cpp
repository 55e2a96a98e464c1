/*
 * Posts mouse, finger and key input to a screen with two neighbouring controls and checks which
 * control gets which events, in what order. A can take the focus and logs presses, clicks and the
 * start and end of drags; B logs clicks and what a drag does above it. The log holds just those
 * chosen events, so an absence counts as much as an entry. Tests also switch the input off,
 * destroy controls in mid-gesture or lay a second screen on top, and then check that the next
 * press or tap works normally.
 */
#include "engine/render/Camera.h"
#include "kit/core/input/zdMouseTouchInputSource.h"
#include "kit/core/zdInputManager.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The centres of A and B and a place outside both, in layout coordinates. ToScreen turns them into
// screen positions where a test compares those.
const Vec2 ON_A{150, 150}, ON_B{450, 150}, ON_NOTHING{1500, 900};

class InputTest : public KitTest {
protected:
    InputTest() {
        BuildScreen(R"(
- name: A
  rect: [0, 0, 300, 300]
  components:
    Swatch: {canFocus: true}
    EventLog: {events: [MouseDown, MouseUp, Click, DoubleClick, DragStart, DragEnd, MultiTouchEnd]}
- name: B
  rect: [300, 0, 300, 300]
  components: {Swatch: {}, EventLog: {events: [Click, DragEnter, DragOver, DragLeave, DragDrop]}}
)");
        MoveMouse(ON_NOTHING);
    }

    static zdInputManager& InputManager() { return Get<zdInputManager>("Screen"); }

    /// Lets A be dragged, and B take the drop if `isAccepted`.
    void AllowDrags(const bool& isAccepted) {
        Control("A").DragStart.Add(&Control("A"), [](zdControl&, zdDragEventArgs& args) {
            args.State = zdDragDropState::Dragging;
            args.Data = "soup";
            args.Use();
        });
        // Reads the flag by reference at the moment of the drop, so a test can change it between
        // drags and must keep its variable alive. The state says Dropped even when the drop is
        // refused; leaving the arguments unused is what makes the outcome Cancelled.
        Control("B").DragDrop.Add(&Control("B"), [&isAccepted](zdControl&, zdDragEventArgs& args) {
            EXPECT_EQ(args.Data, Value("soup"));
            args.State = zdDragDropState::Dropped;
            if (isAccepted) args.Use();
        });
        Control("A").DragEnd.Add(&Control("A"), [this](zdControl&, zdDragEventArgs& args) { outcome = args.State; });
    }

    zdDragDropState outcome = zdDragDropState::None;
};

TEST_F(InputTest, ADoubleClickReplacesTheSecondClick) {
    MoveMouse(ON_A);
    // The third quick click is a plain one again: a double click ends the count. The click is
    // reported before the release.
    for (const char* click : {"A.Click", "A.DoubleClick", "A.Click"}) {
        PressMouse();
        ReleaseMouse();
        EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", click, "A.MouseUp"));
    }
    // Keeps the first tap from pairing with the last mouse click.
    Wait(1);
    for (const char* tap : {"A.Click", "A.DoubleClick"}) {
        FingerDown(ON_A);
        FingerUp();
        EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", tap, "A.MouseUp"));
    }
}

TEST_F(InputTest, NoClickAfterSlidingOffOrScrolling) {
    MoveMouse(ON_A);
    PressMouse();
    MoveMouse(ON_B);
    MoveMouse(ON_B + Vec2(9));
    ReleaseMouse();
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", "A.DragStart", "A.MouseUp"));

    for (int round = 0; round < 2; ++round) {
        FingerDown(ON_A);
        MoveFinger(ON_B);
        MoveFinger(ON_B + Vec2(9));
        FingerUp();
        EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", "A.DragStart", "A.MouseUp")) << round;
    }

    FingerDown(ON_A);
    // The finger stays still while its control moves by 3 under it, as in a scrolled list. That
    // alone turns the tap into a press without a click.
    Control("A").SetRelativePosition({0, 3, 0});
    FingerUp();
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", "A.MouseUp"));
}

TEST_F(InputTest, TheMouseEntersHoversTurnsAndLeaves) {
    zdControl& a = Control("A");
    int hovers = 0;
    float wheel = 0;
    a.MouseHover.Add(&a, [&] { ++hovers; });
    a.MouseWheel.Add(&a, [&](zdControl&, zdMouseEventArgs& args) { wheel = args.WheelDelta; });

    MoveMouse(ON_A);
    EXPECT_TRUE(a.ContainsMouse());
    // The first hover is still to come after 0.33 seconds; by 0.53 seconds it has come and been
    // repeated once.
    Wait(0.33f);
    EXPECT_EQ(hovers, 0);
    Wait(0.2f);
    EXPECT_EQ(hovers, 2);

    // A turn of -0.1 reaches the handler as a full step of -1.
    Input::PostMouseWheel(-0.1f);
    Frames();
    EXPECT_EQ(wheel, -1);
    MoveMouse(ON_B);
    EXPECT_FALSE(a.ContainsMouse());
    EXPECT_EQ(zdInputManager::ControlUnderMouse(), &Control("B"));
}

TEST_F(InputTest, EachHoverComesFreshAndArgumentsThatAHandlerKeepsStayAsTheyWere) {
    zdControl& a = Control("A");
    std::vector<bool> arrivedUsed;
    std::shared_ptr<zdControlEventArgs> kept;
    // Spoils the arguments on purpose: if the next hover reused the object, it would arrive
    // already used. Keeping the second one through shared_from_this holds it alive after the
    // event.
    a.MouseHover.Add(&a, [&](zdControl&, zdMouseEventArgs& args) {
        arrivedUsed.push_back(args.Used);
        args.Use();
        args.MoveDelta = {7, 7};
        if (arrivedUsed.size() == 2) kept = args.shared_from_this();
    });

    MoveMouse(ON_A);
    Wait(1);
    // Four hovers mean that `kept` has been set, so it can be dereferenced, and that at least two
    // more came after it.
    ASSERT_GE(arrivedUsed.size(), 4u);
    EXPECT_THAT(arrivedUsed, testing::Each(false));
    const auto& second = dynamic_cast<const zdMouseEventArgs&>(*kept);
    EXPECT_TRUE(second.Used);
    EXPECT_EQ(second.MoveDelta, Vec2(7, 7));
}

TEST_F(InputTest, DragsEndByWhereTheyAreDropped) {
    using enum zdDragDropState;
    // Mouse and finger differ in the last row: a drop back on the dragged control is Cancelled for
    // the mouse but CancelledNoTarget for a finger.
    const struct {
        Vec2 place;
        bool isAccepted;
        zdDragDropState byMouse, byFinger;
    } cases[] = {
        {ON_B, true, Dropped, Dropped},
        {ON_B, false, Cancelled, Cancelled},
        {ON_NOTHING, true, CancelledNoTarget, CancelledNoTarget},
        {ON_A, true, Cancelled, CancelledNoTarget},
    };
    bool isAccepted = false;
    AllowDrags(isAccepted);
    for (const auto& c : cases) {
        isAccepted = c.isAccepted;
        MoveMouse(ON_A);
        PressMouse();
        // A first move of 20 stays on A and begins the drag; the next one carries it to its
        // destination.
        MoveMouse(ON_A + Vec2(20));
        MoveMouse(c.place);
        ReleaseMouse();
        // Resets the outcome as it is read, so a drag that never reports its end shows up as None.
        EXPECT_EQ(std::exchange(outcome, None), c.byMouse) << &c - cases;

        FingerDown(ON_A);
        MoveFinger(ON_A + Vec2(20));
        MoveFinger(c.place);
        FingerUp();
        EXPECT_EQ(std::exchange(outcome, None), c.byFinger) << &c - cases;
    }
}

TEST_F(InputTest, AMouseDragVisitsOthersAndDiesWithItsControl) {
    const bool isAccepted = true;
    AllowDrags(isAccepted);
    MoveMouse(ON_A);
    PressMouse();
    for (const Vec2& place : {ON_A + Vec2(20), ON_B, ON_B + Vec2(20), ON_NOTHING}) MoveMouse(place);
    EXPECT_THAT(EventLog::Take(),
                ElementsAre("A.MouseDown", "A.DragStart", "B.DragEnter", "B.DragOver", "B.DragLeave"));

    // The dragged control dies with the button still down. No DragEnd is logged, and the click on
    // B shows that nothing of the drag is left.
    GetObject("A").Destroy();
    Frames();
    ReleaseMouse();
    ClickAt(ON_B);
    EXPECT_THAT(EventLog::Take(), ElementsAre("B.Click"));
}

TEST_F(InputTest, TwoFingersReportWhereTheyAreNow) {
    std::vector<zdTouchInfo> touches;
    Control("A").MultiTouch.Add(&Control("A"), [&](zdControl&, zdTouchEventArgs& args) { touches = args.Touches; });
    FingerDown(ON_A, 0);
    FingerDown(ON_NOTHING, 1);
    MoveFinger({30, 60}, 0);
    ASSERT_EQ(touches.size(), 2u) << "a second finger on nothing counts for the first one's control";
    EXPECT_THAT(touches[0].position, IsAbout(ToScreen({30, 60})));

    // A press that became a gesture of two fingers ends with MultiTouchEnd alone, without MouseUp
    // or Click.
    FingerUp(0);
    FingerUp(1);
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", "A.MultiTouchEnd"));
}

TEST_F(InputTest, AFingerThatBeginsOnNothingIsIgnoredOnlyWhileItLasts) {
    Control("A").Focus();
    FingerDown(ON_NOTHING);
    MoveFinger(ON_A);
    EXPECT_FALSE(Control("A").HasFocus());
    EXPECT_FALSE(Control("A").ContainsMouse());

    // The finger has not been lifted; losing the application's focus is what ends its touch. The
    // tap that follows is then a new one.
    Input::PostFocus(false);
    Frames(2);
    Input::PostFocus(true);
    TapAt(ON_B);
    EXPECT_THAT(EventLog::Take(), ElementsAre("B.Click"));
}

TEST_F(InputTest, AFingerLiftedAsInputReturnsDoesNotSwallowTheNextTap) {
    InputManager().SetSwitchedOn(false);
    FingerDown(ON_B);
    InputManager().SetSwitchedOn(true);
    FingerUp();
    Wait(1);
    EXPECT_THAT(EventLog::Take(), IsEmpty());
    TapAt(ON_B);
    EXPECT_THAT(EventLog::Take(), ElementsAre("B.Click"));
}

TEST_F(InputTest, HandlersMayDestroyTheirControlAndRestartTheInput) {
    for (const char* name : {"A", "B"}) {
        Control(name).Click.Add(&Control(name), [](zdControl& control, zdMouseEventArgs&) {
            // Destroys the control and restarts the input from inside the click. A.MouseUp is
            // still logged after that, while the later tap on A's old place finds nothing.
            control.GetObject().Destroy();
            InputManager().SetSwitchedOn(false);
            InputManager().SetSwitchedOn(true);
        });
    }
    ClickAt(ON_A);
    TapAt(ON_B);
    TapAt(ON_A);
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown", "A.Click", "A.MouseUp", "B.Click"));
    EXPECT_EQ(Manager().NumControlsRendered(), 0);
}

TEST_F(InputTest, AControlMayDieUnderAFinger) {
    Control("A").MouseDown.Add(&Control("A"), [] { GetObject("A").Destroy(); });
    FingerDown(ON_A);
    MoveFinger(ON_B);
    FingerUp();
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.MouseDown"));
    EXPECT_EQ(zdGUIManager::ActiveControl(), nullptr);
}

TEST_F(InputTest, TypingGoesToTheFocusedControlUntilAPressOnNothing) {
    std::u32string typed;
    Control("A").KeyPress.Add(&Control("A"), [&](zdControl&, zdKeyEventArgs& args) { typed += args.Character; });
    ClickAt(ON_A);
    // The backspace does not arrive as a typed character, while the one of several bytes arrives
    // whole.
    Input::PostText("a\bあ");
    Frames();
    InputManager().SetRetainFocus(true);
    ClickAt(ON_NOTHING);
    Input::PostText("b");
    Frames();
    InputManager().SetRetainFocus(false);
    ClickAt(ON_NOTHING);
    Input::PostText("c");
    Frames();
    EXPECT_EQ(typed, U"aあb");
}

TEST_F(InputTest, AScreenOnTopBlocksThoseBelowEvenWithoutInput) {
    Build(R"(
- name: Pause
  template: Kit/Screen
  with: {layer: GuiTop, depth: 5}
  children: [{name: Cover, rect: [0, 0, 300, 300], components: {Swatch: {}, EventLog: {events: [Click]}}}]
)");
    Frames();
    TapAt(ON_A);
    // With its input off, Cover no longer clicks but still stands in front of A, so the second tap
    // reaches neither. B lies beside Cover and gets the third.
    Get<zdInputManager>("Pause").SetSwitchedOn(false);
    TapAt(ON_A);
    TapAt(ON_B);
    EXPECT_THAT(EventLog::Take(), ElementsAre("Cover.Click", "B.Click"));
}

TEST_F(InputTest, TheMouseCanStandInForTwoFingers) {
    Build(R"(
- name: Pad
  template: Kit/Screen
  with: {layer: GuiTop, depth: 5}
  components:
    zdMouseTouchSourceComponent#unused: {Priority: 10}
    zdMouseTouchSourceComponent#used: {Priority: 5, editorOnly: false}
)");
    MoveMouse(ON_A);
    const IZDTouchInputSource& source = *Get<zdInputManager>("Pad").TouchInputSource();
    PressMouse();
    Input::PostKey(Key::LeftAlt, true);
    PressMouse(MouseButton::Right);
    Frames();
    // The second touch mirrors the mouse about the place of the press: with the mouse 30 to the
    // right of x = 150, it stands at 120.
    MoveMouse(ON_A + Vec2(30, 0));
    ASSERT_EQ(source.TouchCount(), 2);
    EXPECT_THAT(source.GetTouch(1).position, IsAbout(ToScreen(ON_A - Vec2(30, 0))));

    Input::PostKey(Key::Escape, true);
    Frames();
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Canceled);
    Input::PostKey(Key::LeftAlt, false);
    Frames(2);
    EXPECT_EQ(source.TouchCount(), 0);
}

TEST_F(InputTest, AScreenThatLosesItsCameraOrManagerGoesQuiet) {
    // Converts the point while the camera still exists; Tap then takes screen coordinates, unlike
    // TapAt.
    const Vec2 point = ToScreen(ON_A);
    GetObject("Camera").Destroy();
    Frames();
    Tap(point);
    EXPECT_THAT(EventLog::Take(), IsEmpty());
    EXPECT_EQ(zdGUIManager::HitTestAll(point), nullptr);
    EXPECT_EQ(Manager().ScreenToGui(point), Vec2(0));

    const LogCapture log;
    Manager().Destroy();
    Frames(2);
    // Two frames pass but one warning comes, since the input manager switches itself off when it
    // finds no manager.
    EXPECT_THAT(log.warnings, ElementsAre("No associated zdGUIManager instance"));
    EXPECT_FALSE(InputManager().IsSwitchedOn());
}

TEST_F(KitTest, TouchArgumentsScaleTheirMovementToOneFrame) {
    Frames();
    // A movement of (4, 2) over two frames is reported as (2, 1), its share for one frame.
    const zdTouchInfo touch(0, TouchPhase::Moved, 1, {}, {4, 2}, 2 * FRAME_SECONDS);
    EXPECT_EQ(zdTouchEventArgs(nullptr, touch, {}).MoveDelta, Vec2(2, 1));
    EXPECT_FALSE(zdTouchEventArgs(nullptr, std::vector<zdTouchInfo>(), {}).IsMultiTouch());
}

}  // namespace

/*
 * Tests how fingers, mouse and keys become events on buttons, drags, sliders, toggles and scroll
 * views. Witness components write what reaches them into a shared Diary, and Heard returns and
 * empties it, so each comparison covers the events since the previous one, in order. Input is
 * posted first and handled only when frames run, which After, Tap and Drag take care of. Posted
 * positions count from the lower left of a 400 by 200 screen, authored rectangles from the upper
 * left.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiScrollView.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

struct Diary {
    std::string entries;
};

/// What has been noted since the last call.
std::string Heard() {
    // Reading also clears, so calling this twice in a row gives an empty text the second time.
    return std::exchange(Service<Diary>().entries, "");
}

class Witness : public Component {
public:
    static void Describe(TypeBuilder<Witness>& type) {
        // The two methods named Show differ only in their parameter, so authored calls have to
        // choose by the kind of the value given.
        type.Method("Show", [](Witness& self, const std::string& text) { self.Note("text " + text); })
            .Method("Show", [](Witness& self, int panel) { self.Note(fmt::format("panel {}", panel)); })
            .Method("Preview", [](Witness& self) { self.Note("preview"); })
            .Property(
                "Volume", [](Witness&) { return 0.0f; },
                [](Witness& self, float volume) { self.Note(fmt::format("volume {}", volume)); });
    }

    void Note(std::string_view what) { Service<Diary>().entries += fmt::format("{} {}; ", GetObject().Name(), what); }
};

// Handles presses but neither clicks nor drags, so events of those kinds go to another object. The
// other witnesses are limited in the same way.
struct PressWitness : Witness, IPressHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct ClickWitness : Witness, IClickHandler {
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct DragWitness : Witness, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override {
        Note(fmt::format("{:.0f},{:.0f}", event.delta.x, event.delta.y));
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class Pointers : public UiTest {
protected:
    // The types have to be registered before a canvas names them in its YAML.
    Pointers() { Register<Witness, PressWitness, ClickWitness, DragWitness>(); }

    /// A button over the left half of the screen.
    UiButton& BuildButton() {
        BuildCanvas(R"({name: Ok, rect: [0, 0, 200, 200], components: {UiButton: {}, PressWitness: {}}},
                       {name: Cover, active: false, components: {UiImage: {blocksPointer: true}}})");
        UiButton& button = Get<UiButton>("Ok");
        // The click is noted under the button's own name and so falls in line with the events of
        // its PressWitness.
        button.Clicked.Add(&button, [] { Get<Witness>("Ok").Note("click"); });
        return button;
    }

    /// The run's controls: a stick on the left and a turning panel on the right of one surface.
    void BuildTouchControls() {
        BuildCanvas(R"(
            {name: Surface, components: {UiArea: {}, ClickWitness: {}, KeyPointers: {
                sticks: [{target: Stick, up: [W], down: [S], left: [A], right: [D]}],
                swipes: [{target: Turn, left: [Left], right: [Right], speed: 640}],
                taps: [{target: Cover, keys: [Space]}, {target: Surface, keys: [Space]}]}},
             children: [{name: Stick, rect: [0, 0, 200, 200], components: {UiArea: {}, DragWitness: {}}},
                        {name: Turn, rect: [200, 0, 200, 200], components: {UiArea: {}, DragWitness: {}}}]},
            {name: Cover, active: false, components: {UiArea: {}, ClickWitness: {}}})");
    }

    // Runs the posted input through and returns only what it caused, provided that the diary was
    // empty before.
    std::string After(const std::function<void()>& post) {
        post();
        Frames();
        return Heard();
    }
};

TEST_F(Pointers, ATapIsHeardOnceWithUpBeforeClickEvenWhilePaused) {
    BuildButton();
    Clock::SetTimeScale(0);
    Tap({50, 50});
    EXPECT_EQ(Heard(), "Ok down; Ok up; Ok click; Ok exit; ");
    Drag({50, 50}, {150, 50});
    // Without a drag handler, a finger that moves but is lifted over the same button still clicks.
    EXPECT_EQ(Heard(), "Ok down; Ok up; Ok click; Ok exit; ") << "nothing here takes drags";
    Drag({50, 50}, {350, 50});
    // Leaving the button comes before the finger is lifted, and the click is dropped.
    EXPECT_EQ(Heard(), "Ok down; Ok exit; Ok up; ");
}

TEST_F(Pointers, TheMouseClicksAsItselfAndAsAFingerAndItsWheelPressesNothing) {
    BuildButton();
    for (const bool asFinger : {false, true}) {
        Input::SetMouseActsAsFinger(asFinger);
        Input::PostMouseMove({50, 50});
        Input::PostMouseButton(MouseButton::Left, true);
        Input::PostMouseButton(MouseButton::Left, false);
        Frames(3);
        const std::string heard = Heard();
        // Only this run of events is compared, since a mouse, unlike a finger, may remain over the
        // button afterwards.
        EXPECT_THAT(heard, testing::HasSubstr("Ok down; Ok up; Ok click; "));
        // The first and the last click are at the same place, so there is exactly one.
        EXPECT_EQ(heard.find("click"), heard.rfind("click"));

        Input::PostMouseWheel(1);
        // The wait gives anything that the wheel sets going time to show up as a press.
        Wait(1);
        EXPECT_EQ(Heard(), "");
    }
}

TEST_F(Pointers, AButtonThatCannotBeUsedNeitherClicksNorIsATarget) {
    UiButton& button = BuildButton();
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { button.GetObject().SetActive(!on); },
        [&](bool on) {
            // The button's middle is at 100 and the canvas's at 200, so -100 is its authored
            // place; -900 puts it off the screen.
            button.GetRect().SetAnchoredPosition({on ? -900 : -100, 0});
        },
        [&](bool on) { GetObject("Cover").SetActive(on); },
        [&](bool on) { Get<UiDispatcher>("Screen").SetSwitchedOn(!on); },
    };
    for (const auto& obstacle : obstacles) {
        // Each obstacle is lifted again and the button tried once more, so the next obstacle
        // starts from a working button.
        for (const bool on : {true, false}) {
            obstacle(on);
            Frames();
            EXPECT_EQ(button.GetTapArea().has_value(), !on);
            Tap({50, 50});
            EXPECT_EQ(Heard().find("click") != std::string::npos, !on);
        }
    }
}

TEST_F(Pointers, TwoFingersDragOnTheirOwnAndOnlyAStillOneClicksTheParent) {
    BuildTouchControls();
    Input::PostFingerDown(1, {100, 100});
    Input::PostFingerDown(2, {300, 100});
    Frames();
    // Five pixels are too few to begin a drag.
    EXPECT_EQ(After([] { Input::PostFingerMove(1, {105, 100}); }), "");
    // The first step counts from where the finger went down, so the five pixels that were held
    // back are not lost.
    EXPECT_EQ(After([] { Input::PostFingerMove(1, {120, 110}); }), "Stick begin; Stick 20,10; ");
    // The finger is now over Turn, but a drag stays with the object that it began on.
    EXPECT_EQ(After([] { Input::PostFingerMove(1, {320, 110}); }), "Stick 200,0; ");
    // Turn takes drags but no clicks, so the click of the finger that never moved goes to its
    // parent.
    EXPECT_EQ(After([] { Input::PostFingerUp(2); }), "Surface click; ");
    EXPECT_EQ(After([] { Input::PostFingerUp(1); }), "Stick end; ");
}

TEST_F(Pointers, ClosingTheDispatcherOrLosingTheFocusEndsADragWithoutAClick) {
    BuildTouchControls();
    const auto beginDrag = [&] {
        // What this causes is read and thrown away, so the checks below hear only the end of the
        // drag.
        After([] { Input::PostFingerDown(1, {100, 100}); });
        After([] { Input::PostFingerMove(1, {150, 100}); });
    };
    UiDispatcher& dispatcher = Get<UiDispatcher>("Screen");
    beginDrag();
    EXPECT_EQ(After([&] { dispatcher.SetSwitchedOn(false); }), "Stick end; ");
    dispatcher.SetSwitchedOn(true);
    // The finger was still down when the dispatcher was switched off; lifting it later must not
    // end the drag twice or click.
    EXPECT_EQ(After([] { Input::PostFingerUp(1); }), "");
    beginDrag();
    EXPECT_EQ(After([] { Input::PostFocus(false); }), "Stick end; ");
}

TEST_F(Pointers, KeysStandInForFingersUnlessSomethingCoversTheControls) {
    BuildTouchControls();
    // A key pushes the stick 200 from its middle at once.
    EXPECT_EQ(After([] { Input::PostKey(Key::W, true); }), "Stick begin; Stick 0,200; ");
    // A new direction ends the drag and begins another from the middle. Both keys together keep
    // the length of 200, which gives 141 along each axis.
    EXPECT_EQ(After([] { Input::PostKey(Key::A, true), Input::PostKey(Key::Right, true); }),
              "Stick end; Stick begin; Stick -141,141; Turn begin; Turn 10,0; ");
    EXPECT_EQ(After([] { Input::PostFocus(false); }), "Stick end; Turn end; ");
    // Losing the focus released the held keys: neither control starts again when it returns. Space
    // goes to Surface because Cover, first in the list, is inactive.
    EXPECT_EQ(After([] { Input::PostFocus(true), Input::PostKey(Key::Space, true); }), "Surface click; ");
    // With the right button held, mouse movement turns the panel. The 5 upwards is not passed on,
    // as the swipe has only left and right.
    EXPECT_EQ(After([] {
                  Input::PostMouseButton(MouseButton::Right, true), Input::PostMouseMove({30, 5});
              }),
              "Turn begin; Turn 30,0; ");

    GetObject("Cover").SetActive(true);
    // The right button is still held, and covering the controls alone ends the drag.
    EXPECT_EQ(After([] { Input::PostKey(Key::Space, false); }), "Turn end; ");
    // W cannot reach the covered stick, while Space now finds its first target.
    EXPECT_EQ(After([] { Input::PostKey(Key::W, true), Input::PostKey(Key::Space, true); }), "Cover click; ");
    GetObject("Cover").SetActive(false);
    // W is still down and the stick is uncovered, but with the dispatcher switched off it must not
    // begin a drag.
    EXPECT_EQ(After([] { Get<UiDispatcher>("Screen").SetSwitchedOn(false); }), "");
}

TEST_F(Pointers, AuthoredListenersRunFirstAndOutliveTheClearingOfHandlers) {
    BuildCanvas(R"({name: Menu, components: {Witness: {}}}, {name: Gone, components: {Witness: {}}},
        {name: Ok, components: {UiButton: {onClick: [{target: Menu, call: Show, with: 5}, {target: Gone, call: Preview},
            {target: "Menu:Witness", call: Show, with: help}, {target: Menu, call: SetActive, with: false}]}}})");
    // The listener aimed at this object has to be skipped without stopping those after it.
    GetObject("Gone").Destroy();
    UiButton& button = Get<UiButton>("Ok");
    button.Clicked.Add(&button, [] { Get<Witness>("Menu").Note("code"); });
    Tap({50, 50});
    // The value 5 picks the method that takes a number and help the one that takes text. The
    // handler added in code runs last and still reaches Menu, which is inactive by then.
    EXPECT_EQ(Heard(), "Menu panel 5; Menu text help; Menu code; ");
    EXPECT_FALSE(GetObject("Menu").IsActive());
    button.Clicked.Clear();
    Tap({50, 50});
    // Clear removes what code has added and leaves the authored listeners, which also work on the
    // inactive Menu.
    EXPECT_EQ(Heard(), "Menu panel 5; Menu text help; ");
}

TEST_F(Pointers, SlidersAndTogglesPassOnTheirValuesFromFingersAndFromCode) {
    BuildCanvas(R"({name: Menu, components: {Witness: {}}},
        {name: Slider, rect: [0, 0, 400, 100], components: {UiSlider: {min: 1, max: 3, value: 1, handle: Knob, fill: Fill,
            onChange: [{target: Menu, set: Volume}, {target: Menu, call: Preview}]}},
         children: [{name: Track, rect: [100, 40, 200, 20], children: [
            {name: Fill, rect: [0, 0, 200, 20]}, {name: Knob, rect: [0, -10, 40, 40]}]}]},
        {name: Toggle, rect: [0, 100, 400, 100], components: {
            UiImage: {}, UiToggle: {mark: ., onChange: [{target: Menu, set: Volume}]}}})");
    // The track runs from 100 to 300, so 150 is a quarter of the way and gives 1 + 0.25 * 2 = 1.5.
    Tap({150, 150});
    EXPECT_EQ(Heard(), "Menu volume 1.5; Menu preview; ");
    // The knob keeps its size and is centred on the value, while the fill reaches from the start
    // of the track to it.
    EXPECT_EQ(AreaOf("Knob"), Vec4(130, 30, 40, 40));
    EXPECT_EQ(AreaOf("Fill"), Vec4(100, 40, 50, 20));
    // The press falls on the current value and reports nothing. The end lies past the track and
    // over the toggle, yet the slider keeps the finger and stops at 3.
    Drag({150, 150}, {390, 20}, 1);
    EXPECT_EQ(Heard(), "Menu volume 3; Menu preview; ");
    // Zero is raised to the minimum of 1, and a change from code informs the listeners as a
    // finger's does.
    EXPECT_EQ(After([] { Get<UiSlider>("Slider").SetValue(0); }), "Menu volume 1; Menu preview; ");

    EXPECT_FALSE(Get<UiImage>("Toggle").IsSwitchedOn());
    Tap({50, 50});
    // The toggle's state reaches a property that takes a number as 1. Its mark is the toggle's own
    // image, which starts out switched off.
    EXPECT_EQ(Heard(), "Menu volume 1; ");
    EXPECT_TRUE(Get<UiImage>("Toggle").IsSwitchedOn());
}

TEST_F(Pointers, AScrollViewTakesTheDragFromItsButtonsAndHidesThoseOutOfView) {
    BuildCanvas(R"({name: View, rect: [0, 0, 400, 100], components: {UiScrollView: {content: List}}, children: [
        {name: List, rect: [0, 77, 400, 500], children: [
            {name: Row, rect: [0, 0, 400, 200], components: {PressWitness: {}, ClickWitness: {}, UiArea: {}}}]}]})");
    UiScrollView& view = Get<UiScrollView>("View");
    // The authored offset of 77 is gone: the view moves its content to the top when it starts.
    EXPECT_EQ(AreaOf("List").y, 0);
    // Posted y 50 is 150 below the top, inside the row but outside the view's height of 100.
    Tap({50, 50});
    EXPECT_EQ(Heard(), "") << "that part of the row is clipped";

    Drag({50, 110}, {50, 190});
    // The row is let go without a click because the view has taken over the drag.
    EXPECT_EQ(Heard(), "Row down; Row up; Row exit; ");
    Wait(2);
    // The finger moved only 80, so the rest comes from the speed it had when it was lifted.
    EXPECT_LT(AreaOf("List").y, -150) << "a flick carries on";

    view.SetVerticalPosition(0.3f);
    Wait(1);
    // Setting a position stops the flick, so a second later it has not changed.
    EXPECT_EQ(view.VerticalPosition(), 0.3f);
    // A position of 1 is the top. The content of 500 can move 400 in a view of 100, and 0.7 of
    // that is 280.
    EXPECT_EQ(AreaOf("List").y, -280);

    Input::SetMouseActsAsFinger(true);
    Input::PostMouseMove({50, 150});
    // Each notch is handled before the next is posted, and together the two scroll 240 back
    // towards the top.
    for (int notch = 0; notch < 2; ++notch) After([] { Input::PostMouseWheel(1); });
    EXPECT_EQ(AreaOf("List").y, -40);
}

}  // namespace

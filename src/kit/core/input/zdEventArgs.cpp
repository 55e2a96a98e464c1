/*
 * Builds the event args that input code hands to controls, and describes their members to the
 * engine's type system. The classes form a chain in which touch args extend mouse args, so a
 * handler written for the mouse can also take a finger. The constructors fill in what is known
 * when an event is raised. Handlers answer through the same object, by marking it used or changing
 * its state, and the sender reads that afterwards.
 */
#include "kit/core/zdEventArgs.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "kit/core/zdControl.h"

using engine::TypeBuilder;
using engine::Vec2;

// clang-format off
engine::EnumNames NamesOf(zdKeyCode) {
    // A name without a number follows on from the one before it: Tab is 9, B is 98 and DownArrow
    // is 274. A name put into the middle of a run would shift those after it.
    return {"None", {"Backspace", 8}, "Tab", {"Return", 13}, {"Escape", 27}, {"Space", 32},
            {"A", 'a'}, "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
            {"Delete", 127}, {"KeypadEnter", 271},
            {"UpArrow", 273}, "DownArrow", "RightArrow", "LeftArrow", "Insert", "Home", "End", "PageUp", "PageDown",
            {"Joystick1Button1", 351}};
}
// clang-format on

zdTouchInfo::zdTouchInfo(int fingerId, engine::TouchPhase phase, int tapCount, Vec2 position, Vec2 deltaPosition,
                         float deltaTime)
    : fingerId(fingerId),
      position(position),
      rawPosition(position),
      deltaPosition(deltaPosition),
      deltaTime(deltaTime),
      tapCount(tapCount),
      phase(phase) {}

// Here rawPosition is zero, whereas the constructor above copies position into it. Code that takes
// touches from both should read position.
zdTouchInfo::zdTouchInfo(const engine::Touch& touch)
    : zdTouchInfo(touch.finger, touch.phase, touch.tapCount, touch.position, touch.delta, touch.deltaTime) {
    rawPosition = Vec2(0);
}

zdControlEventArgs::zdControlEventArgs(zdControl* source) : Source(source) {}

void zdControlEventArgs::Describe(TypeBuilder<zdControlEventArgs>& type) {
    type.Field("Source", &zdControlEventArgs::Source)
        .Field("Used", &zdControlEventArgs::Used)
        .Method("Use", &zdControlEventArgs::Use);
}

zdMouseEventArgs::zdMouseEventArgs(zdControl* source, zdMouseButtons buttons, int clicks, const engine::Ray& ray,
                                   Vec2 position, float wheel)
    : zdControlEventArgs(source), Buttons(buttons), Clicks(clicks), WheelDelta(wheel), Position(position), Ray(ray) {}

// Ray is not among the described members, here or in the drag args, so only C++ code can count on
// it.
void zdMouseEventArgs::Describe(TypeBuilder<zdMouseEventArgs>& type) {
    type.Base<zdControlEventArgs>()
        .Field("Buttons", &zdMouseEventArgs::Buttons)
        .Field("Clicks", &zdMouseEventArgs::Clicks)
        .Field("WheelDelta", &zdMouseEventArgs::WheelDelta)
        .Field("MoveDelta", &zdMouseEventArgs::MoveDelta)
        .Field("Position", &zdMouseEventArgs::Position);
}

// A finger passes for the left button, with its tap count as the number of clicks and no wheel.
zdTouchEventArgs::zdTouchEventArgs(zdControl* source, const zdTouchInfo& touch, const engine::Ray& ray)
    : zdMouseEventArgs(source, zdMouseButtons::Left, touch.tapCount, ray, touch.position, 0),
      Touch(touch),
      Touches{touch} {
    const float frameTime = engine::Clock::FrameTime();
    // The touch's movement may cover another span of time than the frame. 10 pixels in 0.02
    // seconds become 5 for a frame of 0.01. The check avoids dividing by nearly zero, and
    // MoveDelta then keeps its initial value.
    if (frameTime > ZD_SMALLEST && touch.deltaTime > ZD_SMALLEST) {
        MoveDelta = touch.deltaPosition * (frameTime / touch.deltaTime);
    }
}

// The first touch supplies position, taps and movement for the whole group, and an empty list
// falls back to a default touch. The list is moved only in the body, after front() has been read.
zdTouchEventArgs::zdTouchEventArgs(zdControl* source, std::vector<zdTouchInfo> touches, const engine::Ray& ray)
    : zdTouchEventArgs(source, touches.empty() ? zdTouchInfo() : touches.front(), ray) {
    Touches = std::move(touches);
}

void zdTouchEventArgs::Describe(TypeBuilder<zdTouchEventArgs>& type) {
    type.Base<zdMouseEventArgs>().Property("IsMultiTouch", &zdTouchEventArgs::IsMultiTouch);
}

zdDragEventArgs::zdDragEventArgs(zdControl* source, zdDragDropState state, engine::Value data, const engine::Ray& ray,
                                 Vec2 position)
    : zdControlEventArgs(source), State(state), Data(std::move(data)), Position(position), Ray(ray) {}

void zdDragEventArgs::Describe(TypeBuilder<zdDragEventArgs>& type) {
    type.Base<zdControlEventArgs>()
        .Field("State", &zdDragEventArgs::State)
        .Field("Data", &zdDragEventArgs::Data)
        .Field("Position", &zdDragEventArgs::Position)
        .Field("Target", &zdDragEventArgs::Target);
}

// Source is the control that gains the focus. When none does, it is null, and only LostFocus names
// a control.
zdFocusEventArgs::zdFocusEventArgs(zdControl* gotFocus, zdControl* lostFocus)
    : zdControlEventArgs(gotFocus), GotFocus(gotFocus), LostFocus(lostFocus) {}

void zdFocusEventArgs::Describe(TypeBuilder<zdFocusEventArgs>& type) {
    type.Base<zdControlEventArgs>()
        .Field("GotFocus", &zdFocusEventArgs::GotFocus)
        .Field("LostFocus", &zdFocusEventArgs::LostFocus);
}

// The typed character is not a parameter; RouteTypedText sets it on the finished args.
zdKeyEventArgs::zdKeyEventArgs(zdControl* source, zdKeyCode key, bool control, bool shift, bool alt)
    : zdControlEventArgs(source), KeyCode(key), Control(control), Shift(shift), Alt(alt) {}

void zdKeyEventArgs::Describe(TypeBuilder<zdKeyEventArgs>& type) {
    type.Base<zdControlEventArgs>()
        .Field("KeyCode", &zdKeyEventArgs::KeyCode)
        .Field("Control", &zdKeyEventArgs::Control)
        .Field("Shift", &zdKeyEventArgs::Shift)
        .Field("Alt", &zdKeyEventArgs::Alt);
}

std::string zdKeyEventArgs::ToString() const {
    // fmt would write a bool in lower case. This gives text such as "Key: A, Control: True, Shift:
    // False, Alt: False".
    const auto text = [](bool held) { return held ? "True" : "False"; };
    return fmt::format("Key: {}, Control: {}, Shift: {}, Alt: {}", engine::EnumName(KeyCode), text(Control),
                       text(Shift), text(Alt));
}

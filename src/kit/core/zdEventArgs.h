// What input, drag and focus events carry. One object travels from the control on which the event began up through all
// its parents, so what one handler writes the later ones see.
//
// Whoever raises an event makes its arguments with std::make_shared. Handlers take them by reference; a signal that
// starts a routine takes them as a std::shared_ptr, which keeps them for as long as the routine runs.
// Positions are screen pixels from the lower left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/reflection/Value.h"
#include "kit/core/zdTypes.h"

class zdControl;

enum class zdDragDropState { None, Dragging, Dropped, Denied, Cancelled, CancelledNoTarget };

inline engine::EnumNames NamesOf(zdDragDropState) {
    return {"None", "Dragging", "Dropped", "Denied", "Cancelled", "CancelledNoTarget"};
}

/// A typed character is its own key code, so any code point can occur besides these.
// clang-format off
enum class zdKeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    Joystick1Button1 = 351,
};
// clang-format on

engine::EnumNames NamesOf(zdKeyCode);

/// One finger in one frame.
struct zdTouchInfo {
    zdTouchInfo() = default;
    zdTouchInfo(int fingerId, engine::TouchPhase phase, int tapCount, engine::Vec2 position, engine::Vec2 deltaPosition,
                float deltaTime);
    explicit zdTouchInfo(const engine::Touch& touch);

    bool IsOver() const { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }

    int fingerId = 0;
    engine::Vec2 position{0};
    engine::Vec2 rawPosition{0};    // only simulated touches have one
    engine::Vec2 deltaPosition{0};  // since the touch last changed
    float deltaTime = 0;            // seconds since then
    int tapCount = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
};

struct zdControlEventArgs : std::enable_shared_from_this<zdControlEventArgs> {
    static void Describe(engine::TypeBuilder<zdControlEventArgs>& type);

    explicit zdControlEventArgs(zdControl* source);
    virtual ~zdControlEventArgs() = default;

    /// Keeps the controls further up from sending their signals and raising their events.
    void Use() { Used = true; }

    engine::Ref<zdControl> Source;  // where the event began
    bool Used = false;
};

struct zdMouseEventArgs : zdControlEventArgs {
    static void Describe(engine::TypeBuilder<zdMouseEventArgs>& type);

    explicit zdMouseEventArgs(zdControl* source) : zdControlEventArgs(source) {}
    zdMouseEventArgs(zdControl* source, zdMouseButtons buttons, int clicks, const engine::Ray& ray,
                     engine::Vec2 position, float wheel);

    /// Those pressed for a press, released for a release or a click, and held otherwise; `Left` for every touch.
    zdMouseButtons Buttons = zdMouseButtons::None;
    int Clicks = 0;
    float WheelDelta = 0;
    engine::Vec2 MoveDelta{0};  // since the previous frame; only for moves and touches
    engine::Vec2 Position{0};
    engine::Ray Ray{engine::Vec3(0), engine::Vec3(0)};  // the render camera's, through `Position`
};

struct zdTouchEventArgs : zdMouseEventArgs {
    static void Describe(engine::TypeBuilder<zdTouchEventArgs>& type);

    explicit zdTouchEventArgs(zdControl* source) : zdMouseEventArgs(source) {}
    zdTouchEventArgs(zdControl* source, const zdTouchInfo& touch, const engine::Ray& ray);
    /// The event is about the first of the touches.
    zdTouchEventArgs(zdControl* source, std::vector<zdTouchInfo> touches, const engine::Ray& ray);

    bool IsMultiTouch() const { return Touches.size() > 1; }

    zdTouchInfo Touch;
    std::vector<zdTouchInfo> Touches;
};

/// A handler accepts a drag by setting `Dragging` and a drop by setting `Dropped`, and by using the arguments.
struct zdDragEventArgs : zdControlEventArgs {
    static void Describe(engine::TypeBuilder<zdDragEventArgs>& type);

    explicit zdDragEventArgs(zdControl* source) : zdControlEventArgs(source) {}
    zdDragEventArgs(zdControl* source, zdDragDropState state, engine::Value data, const engine::Ray& ray,
                    engine::Vec2 position);

    zdDragDropState State = zdDragDropState::None;
    engine::Value Data;  // chosen by whoever accepted the drag
    engine::Vec2 Position{0};
    engine::Ref<zdControl> Target;  // at the end of a drag: the control that was offered the drop
    engine::Ray Ray{engine::Vec3(0), engine::Vec3(0)};
};

struct zdFocusEventArgs : zdControlEventArgs {
    static void Describe(engine::TypeBuilder<zdFocusEventArgs>& type);

    zdFocusEventArgs(zdControl* gotFocus, zdControl* lostFocus);

    /// Either is none when the focus goes to, or comes from, no control.
    engine::Ref<zdControl> GotFocus;
    engine::Ref<zdControl> LostFocus;
};

struct zdKeyEventArgs : zdControlEventArgs {
    static void Describe(engine::TypeBuilder<zdKeyEventArgs>& type);

    zdKeyEventArgs(zdControl* source, zdKeyCode key, bool control, bool shift, bool alt);

    std::string ToString() const;

    zdKeyCode KeyCode;
    char32_t Character = 0;
    bool Control;
    bool Shift;
    bool Alt;
};

// What the player is doing in this frame. Devices, and whatever stands in for them, post events at any time; each frame
// begins by turning those into a snapshot. Positions are screen pixels from the lower left.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline EnumNames NamesOf(TouchPhase) {
    return {"Began", "Moved", "Stationary", "Ended", "Canceled"};
}

/// A finger is listed in every frame from Began to Ended or Canceled, and those two never share a frame with Began.
struct Touch {
    int finger = 0;  // the lowest number free when it began
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};        // since the last frame
    float deltaTime = 0;  // real seconds since the last frame
    int tapCount = 0;     // 2 for the second of two quick taps on one spot
    /// One of the two fingers that stand for the mouse wheel, which press nothing on the standard interface.
    bool isFromWheel = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

/// Of a key or a button. It can go down and up within one frame.
struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

class Input {
public:
    static const std::vector<Touch>& Touches();

    static ButtonState Mouse(MouseButton button);
    /// Of the mouse or the first finger, whichever moved last.
    static Vec2 PointerPosition();
    /// Whether the left button or any finger went down in this frame.
    static bool PointerWentDown();
    /// Whether the left button or any finger is down.
    static bool IsPointerHeld();
    /// Whether one finger alone, or else the left button, was let go over `area` in this frame: a tap on a button of
    /// a screen that reads the input itself. Two fingers are a pinch, which is what the mouse wheel makes; a finger
    /// counts whether or not the touches also stand for the mouse at the moment.
    static bool WasReleasedOver(const Rect& area);
    /// How far the mouse itself moved in this frame.
    static Vec2 MouseDelta();
    /// Notches turned in this frame, positive away from the player.
    static float MouseWheel();

    /// Keys read as untouched while the on-screen keyboard takes them.
    static ButtonState Keyboard(Key key);
    /// A key by the name that BindButton gave it.
    static ButtonState Button(std::string_view name);
    static void BindButton(std::string name, Key key);
    /// Mouse buttons count too, also the one that acts as a finger.
    static bool IsAnyKeyHeld();
    /// The keyboard's keys alone: no mouse button, and nothing that a finger stands in for.
    static bool IsAnyKeyboardKeyHeld();
    /// This frame's typing, with Return as 13 and Backspace as 8.
    static const std::u32string& TypedText();

    static bool HasFocus();

    /// Makes the left button a finger, and no longer a button, and the wheel a two-finger pinch. Off at first.
    static void SetMouseActsAsFinger(bool on);
    /// Whether the first finger also presses the left button. On at first.
    static void SetTouchesActAsMouse(bool on);

    /// For a screen of the system that lies over the game: from the next frame on, `reader` is called to read each
    /// snapshot, and everybody else finds it empty. An empty reader ends that.
    static void Intercept(std::function<void()> reader);

    // Events for the next frame. `device` is any number that tells one finger from the others.
    static void PostFingerDown(long device, Vec2 position);
    static void PostFingerMove(long device, Vec2 position);
    static void PostFingerUp(long device);
    static void PostMouseMove(Vec2 position);
    static void PostMouseButton(MouseButton button, bool down);
    static void PostMouseWheel(float notches);
    static void PostKey(Key key, bool down);
    static void PostText(std::string_view utf8);
    /// Losing the focus cancels all fingers and releases all keys. A world starts with the focus.
    static void PostFocus(bool focused);
    static void PostPause(bool paused);

    /// Takes the frame's snapshot.
    static void BeginFrame();
};

}  // namespace engine

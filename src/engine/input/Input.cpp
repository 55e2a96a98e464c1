/*
 * Gathers posted events in one snapshot, `next`, while the game reads another, `now`, which stays
 * put between frames. BeginFrame copies the first over the second, reports the fingers, and lets
 * the first finger stand in for the mouse. After that the on-screen keyboard and then the
 * interceptor may take their share out of `now`, so that later readers find it gone. Components
 * hear of focus and pause changes last, when the snapshot is complete.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Service.h"
#include "engine/input/Fingers.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/input/WheelPinch.h"
#include "engine/scene/Lifecycle.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

// The device number under which the mouse posts its finger. A finger posted from elsewhere with
// this number would be taken for the mouse.
constexpr long MOUSE_FINGER = -1;
constexpr char32_t BACKSPACE = 8;
constexpr char32_t RETURN = 13;

/// What the keys, the mouse and the application did between two frames.
struct Snapshot {
    std::array<ButtonState, static_cast<size_t>(Key::Other) + 1> keys;
    std::array<ButtonState, 3> mouse;
    Vec2 mousePosition{0};
    float wheel = 0;
    std::u32string typed;
    bool focused = true;
    bool paused = false;

    ButtonState& operator[](Key key) { return keys[static_cast<size_t>(key)]; }
    ButtonState& operator[](MouseButton button) { return mouse[static_cast<size_t>(button)]; }

    // Carries a snapshot over into the next frame: what is held, the mouse position, focus and
    // pause stay, while the flags for going down and up, the wheel and the typing start afresh.
    void KeepOnlyWhatLasts() {
        for (ButtonState& key : keys) key = {key.held};
        for (ButtonState& button : mouse) button = {button.held};
        wheel = 0;
        typed.clear();
    }
};

struct InputState {
    Snapshot next;
    Snapshot now;
    Fingers fingers;
    WheelPinch pinch;
    Vec2 pointer{0};
    Vec2 mouseDelta{0};
    // The transparent comparison lets Button look up a string_view without building a string.
    std::map<std::string, Key, std::less<>> buttons{{"Escape", Key::Escape}};
    bool mouseActsAsFinger = false;
    bool touchesActAsMouse = true;
    std::function<void()> interceptor;
    bool isWithheld = false;
};

InputState& State() {
    return Service<InputState>();
}

bool IsPressed(const ButtonState& state) {
    return state.held || state.wentDown;
}

void SetHeld(ButtonState& state, bool held) {
    // A repeated report changes nothing, so a key held down goes down once. The flags add up until
    // the frame begins: a press and release in between leave `held` false and both flags true.
    if (state.held == held) return;
    state.held = held;
    (held ? state.wentDown : state.wentUp) = true;
}

void FollowFirstFinger(InputState& state) {
    // This looks for finger number 0, not the first in the list: if 0 is lifted while 1 stays
    // down, the pointer stays where it was.
    const auto first = std::ranges::find(state.fingers.Touches(), 0, &Touch::finger);
    if (first == state.fingers.Touches().end() || first->isFromWheel) return;
    state.pointer = first->position;
    if (state.touchesActAsMouse) {
        // Only `now` is written, so the button is free again as soon as the finger is no longer
        // listed. A canceled finger also counts as a release here.
        state.now[MouseButton::Left] = {!first->IsOver(), first->phase == TouchPhase::Began, first->IsOver()};
    }
}

void HandKeysToOnScreenKeyboard(InputState& state) {
    OnScreenKeyboard::Receive(state.now.typed, state.now[Key::Escape].wentDown);
    // Forgetting that they are held also swallows their release, which may come after the keyboard has gone.
    state.now.keys = state.next.keys = {};
    state.now.typed.clear();
}

void HandAllToInterceptor(InputState& state) {
    // The reader runs before anything is withheld, so it can use the same Input methods as
    // everybody else.
    state.interceptor();
    state.isWithheld = true;
    // What is compared with the next frame must survive. Without the position, a mouse resting at
    // (300, 200) would seem to have moved by that much, and a lost focus would seem to have come
    // back. `next` is left alone, so a key still down reads as held once the interceptor is gone.
    state.now = {.mousePosition = state.now.mousePosition, .focused = state.now.focused, .paused = state.now.paused};
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    static const std::vector<Touch> NO_TOUCHES;
    return State().isWithheld ? NO_TOUCHES : State().fingers.Touches();
}

ButtonState Input::Mouse(MouseButton button) {
    return State().now[button];
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::PointerWentDown() {
    return Mouse(MouseButton::Left).wentDown ||
           std::ranges::find(Touches(), TouchPhase::Began, &Touch::phase) != Touches().end();
}

bool Input::IsPointerHeld() {
    // With no touches `all_of` is true, so an empty list counts as not held.
    return Mouse(MouseButton::Left).held || !std::ranges::all_of(Touches(), &Touch::IsOver);
}

bool Input::WasReleasedOver(const Rect& area) {
    const std::vector<Touch>& touches = Touches();
    if (touches.size() > 1) return false;
    // A listed finger settles the matter without a look at the mouse, and a canceled one is no
    // tap.
    if (touches.size() == 1) return touches[0].phase == TouchPhase::Ended && area.Contains(touches[0].position);
    return Mouse(MouseButton::Left).wentUp && area.Contains(PointerPosition());
}

Vec2 Input::MouseDelta() {
    return State().mouseDelta;
}

float Input::MouseWheel() {
    return State().now.wheel;
}

ButtonState Input::Keyboard(Key key) {
    return State().now[key];
}

ButtonState Input::Button(std::string_view name) {
    const auto bound = State().buttons.find(name);
    // A name that was never bound reads as untouched.
    return bound == State().buttons.end() ? ButtonState() : Keyboard(bound->second);
}

void Input::BindButton(std::string name, Key key) {
    State().buttons[std::move(name)] = key;
}

bool Input::IsAnyKeyHeld() {
    // IsPressed also counts a key that went down and up within the frame. The mouse's finger is
    // asked for directly rather than through Touches, hence the separate check for withheld input.
    return IsAnyKeyboardKeyHeld() || std::ranges::any_of(State().now.mouse, IsPressed) ||
           (State().fingers.IsDown(MOUSE_FINGER) && !State().isWithheld);
}

bool Input::IsAnyKeyboardKeyHeld() {
    return std::ranges::any_of(State().now.keys, IsPressed);
}

const std::u32string& Input::TypedText() {
    return State().now.typed;
}

bool Input::HasFocus() {
    return State().now.focused;
}

void Input::SetMouseActsAsFinger(bool on) {
    State().mouseActsAsFinger = on;
}

void Input::SetTouchesActAsMouse(bool on) {
    State().touchesActAsMouse = on;
}

void Input::Intercept(std::function<void()> reader) {
    State().interceptor = std::move(reader);
}

void Input::PostFingerDown(long device, Vec2 position) {
    State().fingers.Press(device, position);
}

void Input::PostFingerMove(long device, Vec2 position) {
    State().fingers.Move(device, position);
}

void Input::PostFingerUp(long device) {
    State().fingers.Lift(device);
}

void Input::PostMouseMove(Vec2 position) {
    State().next.mousePosition = position;
    PostFingerMove(MOUSE_FINGER, position);
}

void Input::PostMouseButton(MouseButton button, bool down) {
    if (button != MouseButton::Left || !State().mouseActsAsFinger) {
        SetHeld(State().next[button], down);
    } else if (down) {
        // The finger lands at the last posted mouse position, so a move has to be posted before
        // the press that belongs to it.
        PostFingerDown(MOUSE_FINGER, State().next.mousePosition);
    } else {
        PostFingerUp(MOUSE_FINGER);
    }
}

void Input::PostMouseWheel(float notches) {
    State().next.wheel += notches;
}

void Input::PostKey(Key key, bool down) {
    SetHeld(State().next[key], down);
    // Typing is added on every press posted, even when the key is held already and SetHeld ignores
    // it.
    if (down && key == Key::Return) State().next.typed += RETURN;
    if (down && key == Key::Backspace) State().next.typed += BACKSPACE;
}

void Input::PostText(std::string_view utf8) {
    State().next.typed += ToUtf32(utf8);
}

void Input::PostFocus(bool focused) {
    Snapshot& next = State().next;
    next.focused = focused;
    if (focused) return;
    State().fingers.CancelAll();
    // Mouse buttons go through SetHeld and so report a release, unlike the keys below.
    for (ButtonState& button : next.mouse) SetHeld(button, false);
    // A key that is let go elsewhere was not released in the game, so nothing reacts to it.
    next.keys = {};
}

void Input::PostPause(bool paused) {
    State().next.paused = paused;
}

void Input::BeginFrame() {
    InputState& state = State();
    // Changes are found by comparing the two snapshots, so this must come before the copy. Focus
    // lost and regained between two frames notifies nobody, though the fingers have been canceled.
    const bool focusChanged = state.next.focused != state.now.focused;
    const bool pauseChanged = state.next.paused != state.now.paused;
    state.mouseDelta = state.next.mousePosition - state.now.mousePosition;
    state.now = state.next;
    state.isWithheld = false;
    state.next.KeepOnlyWhatLasts();

    // A mouse that neither moves nor clicks leaves the pointer where a finger last put it.
    if (state.mouseDelta != Vec2(0) || state.now[MouseButton::Left].wentDown) state.pointer = state.now.mousePosition;
    // The pinch gets the fingers before they are reported, so what it does to them counts in this
    // frame.
    if (state.mouseActsAsFinger) state.pinch.Update(state.fingers, state.now.mousePosition, state.now.wheel);
    state.fingers.BeginFrame();
    FollowFirstFinger(state);
    // The keyboard goes before the interceptor, which therefore finds no keys or typing while it
    // is visible.
    if (OnScreenKeyboard::IsVisible()) HandKeysToOnScreenKeyboard(state);
    if (state.interceptor) HandAllToInterceptor(state);

    if (focusChanged) Service<Lifecycle>().Notify([&](Component& each) { each.OnAppFocus(state.now.focused); });
    if (pauseChanged) Service<Lifecycle>().Notify([&](Component& each) { each.OnAppPause(state.now.paused); });
}

}  // namespace engine

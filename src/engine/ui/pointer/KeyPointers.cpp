/*
 * Turns held and newly pressed keys into drag, press and click events for the rows' targets, once
 * a frame when the router raises Routed. Each row remembers in a flag whether its drag or press is
 * open, and the helpers that end one clear that flag first. Reach decides in every frame whether
 * the target can be struck at all; when it finds no spot, an open drag or press is ended.
 * Switching the component off ends whatever is still open.
 */
#include "engine/ui/pointer/KeyPointers.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/Delivery.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace engine {
namespace {

bool Any(const std::vector<Key>& keys, bool ButtonState::*state) {
    return std::ranges::any_of(keys, [state](Key key) { return Input::Keyboard(key).*state; });
}

float Axis(const std::vector<Key>& negative, const std::vector<Key>& positive) {
    // The difference of two bools is -1, 0 or 1, so opposite keys held together cancel out.
    return static_cast<float>(Any(positive, &ButtonState::held) - Any(negative, &ButtonState::held));
}

/// An event at a spot where a finger would strike the target or something inside it; none when there is no such spot.
std::optional<PointerEvent> Reach(const Ref<Object>& target) {
    if (!Service<PointerRouter>().IsOpen() || !target || !target->IsActiveInScene()) return {};
    const std::optional<UiPlacement> placement = Canvas::PlacementOf(*target);
    if (!placement) return {};

    // Several spots, so that a small widget in front of it does not count as covering it.
    constexpr std::array SHARES{0.5f, 0.2f, 0.8f};
    // Tries up to nine spots, the centre first. On a target 100 wide, x is 50, then 20, then 80.
    for (const float x : SHARES) {
        for (const float y : SHARES) {
            const Vec2 spot = placement->ToScreen(placement->local.Min() + placement->local.Size() * Vec2(x, y));
            const Object* struck = ObjectAt(spot);
            if (struck && target->Contains(*struck)) return PointerEvent{PointerRouter::KEYS, spot};
        }
    }
    return {};
}

template <class Row>
void EndDrag(Row& row) {
    // The flag falls before the handlers run, so one that switches this component off does not get
    // a second end.
    if (!std::exchange(row.isDragging, false)) return;
    Deliver(row.target.Get(), &IDragHandler::OnEndDrag, PointerEvent{PointerRouter::KEYS});
}

template <class Row>
void Drag(Row& row, PointerEvent event, Vec2 delta) {
    // The begin event still has a zero delta; the movement goes out with OnDrag, in the first
    // frame too.
    if (!std::exchange(row.isDragging, true)) Deliver(row.target.Get(), &IDragHandler::OnBeginDrag, event);
    event.delta = delta;
    Deliver(row.target.Get(), &IDragHandler::OnDrag, event);
}

void EndPress(KeyPointers::Tap& tap) {
    if (!std::exchange(tap.isPressed, false)) return;
    Deliver(tap.target.Get(), &IPressHandler::OnPointerUp, PointerEvent{PointerRouter::KEYS});
    Deliver(tap.target.Get(), &IPressHandler::OnPointerExit, PointerEvent{PointerRouter::KEYS});
}

}  // namespace

void KeyPointers::Stick::Describe(TypeBuilder<Stick>& type) {
    type.Field("target", &Stick::target)
        .Field("up", &Stick::up)
        .Field("down", &Stick::down)
        .Field("left", &Stick::left)
        .Field("right", &Stick::right)
        .Field("reach", &Stick::reach);
}

void KeyPointers::Swipe::Describe(TypeBuilder<Swipe>& type) {
    type.Field("target", &Swipe::target)
        .Field("left", &Swipe::left)
        .Field("right", &Swipe::right)
        .Field("speed", &Swipe::speed);
}

void KeyPointers::Tap::Describe(TypeBuilder<Tap>& type) {
    type.Field("target", &Tap::target).Field("keys", &Tap::keys);
}

void KeyPointers::Describe(TypeBuilder<KeyPointers>& type) {
    type.Field("sticks", &KeyPointers::_sticks)
        .Field("swipes", &KeyPointers::_swipes)
        .Field("taps", &KeyPointers::_taps);
}

// Routed comes after the real pointers and also while the router is closed. Reach then finds
// nothing, so drags and presses end by the ordinary path.
void KeyPointers::OnEnabled() {
    Service<PointerRouter>().Routed.Add(this, &KeyPointers::Follow);
}

void KeyPointers::OnDisabled() {
    Service<PointerRouter>().Routed.RemoveAll(this);
    for (Stick& stick : _sticks) EndDrag(stick);
    for (Swipe& swipe : _swipes) EndDrag(swipe);
    for (Tap& tap : _taps) EndPress(tap);
}

void KeyPointers::Follow() {
    for (Stick& stick : _sticks) FollowStick(stick);
    for (Swipe& swipe : _swipes) FollowSwipe(swipe);
    FollowTaps();
}

void KeyPointers::FollowStick(Stick& stick) {
    EndDrag(stick);
    // Diagonals are no longer than straight pushes: with up and right held and a reach of 200,
    // each axis gets about 141.
    const Vec2 direction = Normalized(Vec2(Axis(stick.left, stick.right), Axis(stick.down, stick.up)));
    if (direction == Vec2(0)) return;
    if (const std::optional<PointerEvent> event = Reach(stick.target)) Drag(stick, *event, direction * stick.reach);
}

void KeyPointers::FollowSwipe(Swipe& swipe) {
    // At a speed of 400, a frame of 0.02 seconds gives 8 pixels. The mouse's movement is added
    // unscaled, as it is already a distance for this frame.
    float distance = Axis(swipe.left, swipe.right) * swipe.speed * Clock::FrameTime();
    if (Input::Mouse(MouseButton::Right).held) distance += Input::MouseDelta().x;
    // A frame without movement ends the drag, even with the button still down; the next movement
    // begins a new one.
    const std::optional<PointerEvent> event = distance != 0 ? Reach(swipe.target) : std::nullopt;
    if (!event) return EndDrag(swipe);
    Drag(swipe, *event, {distance, 0});
}

void KeyPointers::FollowTaps() {
    // All finished presses end before a new one starts, so no target hears a down ahead of
    // another's overdue up.
    for (Tap& tap : _taps) {
        if (tap.isPressed && (!Any(tap.keys, &ButtonState::held) || !Reach(tap.target))) EndPress(tap);
    }
    for (Tap& tap : _taps) {
        const std::optional<PointerEvent> event =
            Any(tap.keys, &ButtonState::wentDown) ? Reach(tap.target) : std::nullopt;
        if (!event) continue;
        // With two keys in a row, the second may go down while the first is held. The old press
        // ends first, so that downs and ups stay paired.
        EndPress(tap);
        tap.isPressed = true;
        Deliver(tap.target.Get(), &IPressHandler::OnPointerEnter, *event);
        Deliver(tap.target.Get(), &IPressHandler::OnPointerDown, *event);
        Deliver(tap.target.Get(), &IClickHandler::OnPointerClick, *event);
        // At most one row starts in a frame. What a click uncovers is therefore not struck by a
        // later row on the same key press.
        return;
    }
}

}  // namespace engine

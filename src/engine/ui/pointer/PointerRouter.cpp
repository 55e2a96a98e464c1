/*
 * Feeds the mouse and the fingers to their Pointer objects once a frame, and then raises Routed.
 * The mouse goes first, but steps aside while there are real touches. Handlers run in the middle
 * of this and may close the router, so openness is tested again between steps. Once it is closed,
 * the pointers are withdrawn, which ends presses without clicks.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/Delivery.h"

namespace engine {

std::optional<Rect> PointerRouter::TapAreaOf(const UiElement& element) const {
    const std::optional<UiPlacement> placement = IsOpen() && element.IsLive() ? element.FindPlacement() : std::nullopt;
    const std::optional<Rect> area = placement ? placement->Shown(placement->local) : std::nullopt;
    if (!area) return {};
    Object* struck = ObjectAt(area->Center());
    const Object* own = &element.GetObject();
    // The middle may show a child, such as a label. That counts if the press on it would climb to
    // this element's object.
    return struck == own || FindReceiver<IPressHandler, IClickHandler>(struck) == own ? area : std::nullopt;
}

void PointerRouter::OnInput() {
    FollowMouse();
    // A handler may close the router, and then the pointers after it are not heard.
    for (const Touch& touch : Input::Touches()) {
        if (IsOpen() && !touch.isFromWheel) Follow(touch);
    }
    if (!IsOpen()) {
        for (Pointer& finger : _fingers) finger.Withdraw();
    }
    Routed.Raise();
}

Pointer& PointerRouter::Finger(int number) {
    const auto known = std::ranges::find(_fingers, number, &Pointer::Number);
    // A new finger may move the vector's storage, so the reference holds only until the next one
    // is added.
    return known != _fingers.end() ? *known : _fingers.emplace_back(number);
}

void PointerRouter::Follow(const Touch& touch) {
    Pointer& finger = Finger(touch.finger);
    if (touch.phase == TouchPhase::Began) return finger.Press(touch.position);
    // It went down while the router was closed, or on a scene that is gone.
    if (!finger.IsPressed()) return;

    finger.MoveTo(touch.position);
    // The release happens where the finger was last. It leaves the hover in place, so Withdraw
    // follows to send the exit; a touch that is over without having ended gets no click.
    if (touch.phase == TouchPhase::Ended) finger.Release();
    if (touch.IsOver()) finger.Withdraw();
}

void PointerRouter::FollowMouse() {
    // The first finger may pass for the mouse, and is not to be heard twice.
    const bool isTouched = std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.isFromWheel; });
    const ButtonState button = isTouched ? ButtonState{} : Input::Mouse(MouseButton::Left);
    const float wheel = Input::MouseWheel();
    const Vec2 position = Input::PointerPosition();
    // The position is taken as the mouse's own only when the mouse shows activity. If it changes
    // otherwise, the mouse is withdrawn until it is used again.
    if (Input::MouseDelta() != Vec2(0) || button.wentDown || wheel != 0) _mousePosition = position;
    if (!IsOpen() || !Input::HasFocus() || isTouched || _mousePosition != position) return _mouse.Withdraw();

    _mouse.MoveTo(position);
    // The order handles several changes in one frame: an old press is released before a new one,
    // and a down and up within the frame still give a press, a release and a click.
    if (button.wentUp && _mouse.IsPressed()) _mouse.Release();
    if (button.wentDown && IsOpen()) _mouse.Press(position);
    if (!button.held && _mouse.IsPressed()) _mouse.Release();
    if (wheel != 0) Deliver(FindReceiver<IWheelHandler>(ObjectAt(position)), &IWheelHandler::OnWheel, wheel);
}

}  // namespace engine

/*
 * Turns the state of the mouse in each frame into control events. ProcessInput first takes a
 * snapshot of buttons, wheel and position, which the later steps and the event args read. A
 * running drag then takes the whole frame; otherwise presses come before releases, and a frame
 * with neither goes to Roam for hover, wheel, drag start and movement. Changes of the active
 * control go through setActive, which raises leave and enter, except at the end of a drag, where
 * ForgetDrag clears it silently.
 */
#include "kit/core/input/MouseInputManager.h"

#include "engine/core/Clock.h"
#include "kit/core/input/ClickRule.h"
#include "kit/core/input/IInputAdapter.h"
#include "kit/core/zdGUIManager.h"

using engine::Clock;
using engine::MouseButton;
using engine::Vec2;
using Mouse = zdInputManager::MouseInputManager;

namespace {

constexpr zdMouseButtons NO_BUTTON = zdMouseButtons::None;

// The member pointer picks the query, so held, pressed and released buttons are gathered by the
// same code.
zdMouseButtons ButtonsWhere(IInputAdapter& adapter, bool (IInputAdapter::*test)(MouseButton)) {
    zdMouseButtons buttons = SetFlag(NO_BUTTON, zdMouseButtons::Left, (adapter.*test)(MouseButton::Left));
    buttons = SetFlag(buttons, zdMouseButtons::Right, (adapter.*test)(MouseButton::Right));
    return SetFlag(buttons, zdMouseButtons::Middle, (adapter.*test)(MouseButton::Middle));
}

}  // namespace

void Mouse::ProcessInput(IInputAdapter& adapter, const engine::Ray& pointerRay, zdControl* control) {
    ray = pointerRay;
    ReadMouse(adapter);

    // The dragged control may have been destroyed since the last frame. The drag is then dropped
    // without events and the frame goes on as an ordinary one.
    if (dragState == zdDragDropState::Dragging && !activeControl) ForgetDrag();
    // Any button that goes up ends the drag, even while another is still held.
    if (dragState == zdDragDropState::Dragging) return buttonsReleased != NO_BUTTON ? Drop(control) : DragOver(control);

    // A quick click can go down and up within one frame. Pressing first makes sure that the
    // release finds an active control.
    if (buttonsPressed != NO_BUTTON) Press(control);
    if (buttonsReleased != NO_BUTTON) Release(control);
    if (buttonsPressed == NO_BUTTON && buttonsReleased == NO_BUTTON) Roam(control);
}

void Mouse::ReadMouse(IInputAdapter& adapter) {
    buttonsDown = ButtonsWhere(adapter, &IInputAdapter::GetMouseButton);
    buttonsPressed = ButtonsWhere(adapter, &IInputAdapter::GetMouseButtonDown);
    buttonsReleased = ButtonsWhere(adapter, &IInputAdapter::GetMouseButtonUp);

    // The slightest turn counts as a whole notch.
    wheel = adapter.GetAxis(IInputAdapter::SCROLL_AXIS_NAME);
    // So 0.1 becomes 1 and -0.1 becomes -1, while 2.5 stays as it is. Zero is left out because it
    // would become a full notch too.
    if (wheel != 0) wheel = std::copysign(std::max(1.0f, std::abs(wheel)), wheel);

    const Vec2 lastPosition = std::exchange(position, adapter.GetMousePosition());
    mouseMoveDelta = position - lastPosition;
}

void Mouse::Press(zdControl* control) {
    DelayHover();
    // With a control already active, the press goes to that one, even if the pointer is now over
    // another.
    if (!activeControl) {
        setActive(control);
        if (!control) return manager.OnPressedOnNothing();
        zdGUIManager::SetFocus(control);
    }
    // Checked after the focus change, and through the reference, so a control that is gone by now
    // or belongs to another manager gets no press.
    if (manager.Serves(activeControl.Get())) activeControl->OnMouseDown(*MouseArgs(buttonsPressed));
}

void Mouse::Release(zdControl* control) {
    DelayHover();
    if (!activeControl) return setActive(control);

    // With two buttons held, letting go of the first raises only a mouse up. The click waits for
    // the last one.
    const bool isLastButton = buttonsDown == NO_BUTTON;
    if (isLastButton && activeControl == control && HasStayedAt(*control, activeControlPosition)) Click();
    activeControl->OnMouseUp(*MouseArgs(buttonsReleased));
    // The old control gets its leave now, and the one under the pointer its enter in the next
    // quiet frame.
    if (isLastButton && activeControl != control) setActive(nullptr);
}

void Mouse::Click() {
    const double now = Clock::PreciseRealTime();
    if (now - lastClickTime < DOUBLECLICK_TIME) {
        // Clicks at 10.0, 10.2 and 10.3 seconds give a click, a double click and a click, because
        // the zero keeps the third from pairing with the second.
        lastClickTime = 0;
        activeControl->OnDoubleClick(*MouseArgs(buttonsReleased, 1));
    } else {
        lastClickTime = now;
        activeControl->OnClick(*MouseArgs(buttonsReleased, 1));
    }
}

/// A frame in which no button goes down or up.
void Mouse::Roam(zdControl* control) {
    const float distance = glm::length(mouseMoveDelta);
    // Compared before setActive below, so hovering needs a control that was already active in an
    // earlier frame.
    if (control && activeControl == control && distance == 0) HoverIfDue();

    if (buttonsDown == NO_BUTTON) {
        // Running this in every frame without buttons also refreshes the position that clicks are
        // checked against, and lifts the refusal of an earlier drag.
        setActive(control);
        if (control && wheel != 0) return control->OnMouseWheel(*MouseArgs(buttonsDown));
    } else if (activeControl && distance >= DRAG_START_DELTA && TryStartDrag()) {
        return;
    }

    // A move of 1.5 pixels in a frame is reported but starts no drag, however often it is
    // repeated; one of 2 pixels with a button held offers a drag first.
    if (!activeControl || distance < 1) return;
    const auto args = MouseArgs(buttonsDown);
    args->MoveDelta = mouseMoveDelta;
    activeControl->OnMouseMove(*args);
}

void Mouse::HoverIfDue() {
    // DelayHover puts lastHoverTime in the future. With a delay of 0.3 and a frequency of 0.1, the
    // first hover comes after more than 0.4 seconds and later ones more than 0.1 apart.
    if (Clock::PreciseRealTime() - lastHoverTime <= manager.hoverNotifactionFrequency) return;
    lastHoverTime = Clock::PreciseRealTime();
    // Hovering goes on for as long as the pointer rests on a control, and would otherwise allocate every time.
    if (hoverArgs && hoverArgs.use_count() == 1) {
        *hoverArgs = ArgsNow(buttonsDown);
    } else {
        // Somebody has kept the last args, and overwriting them would change values under their
        // hands.
        hoverArgs = MouseArgs(buttonsDown);
    }
    activeControl->OnMouseHover(*hoverArgs);
}

bool Mouse::TryStartDrag() {
    // Without this, a control that refused would be asked again in every frame in which the mouse
    // moves far enough.
    if (dragState == zdDragDropState::Denied) return false;
    if (!IsAnyFlagSet(buttonsDown, zdMouseButtons::Left | zdMouseButtons::Right)) return false;

    const auto offer = std::make_shared<zdDragEventArgs>(activeControl.Get());
    offer->Position = position;
    activeControl->OnDragStart(*offer);

    const bool isAccepted = offer->State == zdDragDropState::Dragging;
    dragState = isAccepted ? zdDragDropState::Dragging : zdDragDropState::Denied;
    if (isAccepted) dragData = offer->Data;
    return isAccepted;
}

// Nothing is raised over the dragged control itself. On another control the first frame gives an
// enter, and later ones an over if the mouse moved by more than a pixel.
void Mouse::DragOver(zdControl* control) {
    if (activeControl == control) return;
    if (lastDragControl != control) {
        zdControl* left = std::exchange(lastDragControl, control).Get();
        if (left) left->OnDragLeave(*DragArgs(left));
        if (control) control->OnDragEnter(*DragArgs(control));
    } else if (control && glm::length(mouseMoveDelta) > 1) {
        control->OnDragOver(*DragArgs(control));
    }
}

void Mouse::Drop(zdControl* control) {
    zdControl& dragged = *activeControl;
    // Both sets of args need the drag data, and the reference above needs the active control.
    // ForgetDrag clears them, so this has to come first.
    const auto drop = DragArgs(control), end = DragArgs(&dragged);
    ForgetDrag();

    end->State = control ? zdDragDropState::Cancelled : zdDragDropState::CancelledNoTarget;
    if (control && control != &dragged) {
        control->OnDragDrop(*drop);
        // A target that does not use the event, or leaves the state at Dragging, has not accepted
        // the drop.
        if (!drop->Used || drop->State == zdDragDropState::Dragging) drop->State = zdDragDropState::Cancelled;
        end->State = drop->State;
        // The target may have changed the data, and the source is told the result.
        end->Data = drop->Data;
        end->Target = control;
    }
    dragged.OnDragEnd(*end);
}

void Mouse::ForgetDrag() {
    dragState = zdDragDropState::None;
    dragData = {};
    // As no leave is raised here, the control under the pointer gets a fresh enter in the next
    // quiet frame, even if it is the one that was dragged.
    lastDragControl = activeControl = nullptr;
    lastClickTime = lastHoverTime = 0;
}

void Mouse::setActive(zdControl* control) {
    zdControl* previous = std::exchange(activeControl, control).Get();
    const auto crossing = [this](zdControl* source) {
        return std::make_shared<zdMouseEventArgs>(source, NO_BUTTON, 0, ray, position, 0.0f);
    };
    if (previous && previous != control) previous->OnMouseLeave(*crossing(previous));
    if (control && control != previous) {
        // Clicks on two different controls never make a double click.
        lastClickTime = 0;
        DelayHover();
        control->OnMouseEnter(*crossing(control));
    }
    // Read after the events, so movement made by an enter handler does not count against a click.
    activeControlPosition = control ? control->GetTransform().Position() : engine::Vec3(ZD_NOWHERE);
    dragState = zdDragDropState::None;
}

void Mouse::DelayHover() {
    lastHoverTime = Clock::PreciseRealTime() + manager.hoverStartDelay;
}

zdMouseEventArgs Mouse::ArgsNow(zdMouseButtons buttons, int clicks) const {
    return zdMouseEventArgs(activeControl.Get(), buttons, clicks, ray, position, wheel);
}

std::shared_ptr<zdMouseEventArgs> Mouse::MouseArgs(zdMouseButtons buttons, int clicks) const {
    return std::make_shared<zdMouseEventArgs>(ArgsNow(buttons, clicks));
}

std::shared_ptr<zdDragEventArgs> Mouse::DragArgs(zdControl* source) const {
    return std::make_shared<zdDragEventArgs>(source, zdDragDropState::Dragging, dragData, ray, position);
}

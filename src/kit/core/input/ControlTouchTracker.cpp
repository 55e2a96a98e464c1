/*
 * Turns the touches of one control into enter, down, move, click, drag and multi-touch events.
 * Process is the way in: a running drag takes precedence, then a finger already known is followed
 * or ended, and only then can a new one join. The finger lists decide which events apply: touches
 * counts who is present, and capture marks the finger whose press the control has seen. Handlers
 * run in the middle of these steps, so state is mostly settled before an event is raised.
 */
#include "kit/core/input/ControlTouchTracker.h"

#include <algorithm>

#include "kit/core/input/ClickRule.h"

using engine::TouchPhase;
using enum zdDragDropState;

bool ControlTouchTracker::IsTrackingFinger(int fingerId) const {
    return std::ranges::count(touches, fingerId) > 0;
}

bool ControlTouchTracker::HasCaptured(int fingerId) const {
    return std::ranges::count(capture, fingerId) > 0;
}

bool ControlTouchTracker::Process(const TouchRaycast& info) {
    if (IsDragging()) return ContinueDrag(info);

    if (IsTrackingFinger(info.touch.fingerId)) {
        if (!info.touch.IsOver()) return FollowFinger(info);
        EndFinger(info);
        return true;
    }

    // A known finger was dealt with above wherever it is now, but a new one must be over this
    // control to join.
    if (control != info.control) return false;
    // A finger that arrives as it is lifted would never be heard of again, and would stay here for good.
    if (!info.touch.IsOver()) AddFinger(info);
    return true;
}

void ControlTouchTracker::AddFinger(const TouchRaycast& info) {
    const bool hasJustBegun = info.touch.phase == TouchPhase::Began;
    touches.push_back(info.touch.fingerId);
    // Later fingers are never captured. If the first is lifted before the second, the one that
    // remains can be lifted without a click or a mouse up.
    if (TouchCount() > 1) {
        if (hasJustBegun) RaiseMultiTouch(info);
        return;
    }

    control->OnMouseEnter(*TouchArgs(info));
    // A finger that slid in from elsewhere enters the control but does not press it.
    if (!hasJustBegun) return;
    capture.push_back(info.touch.fingerId);
    // Taken before the press is raised, so that a handler which moves the control counts as
    // movement.
    controlStartPosition = control->GetTransform().Position();
    control->OnMouseDown(*TouchArgs(info));
}

void ControlTouchTracker::RemoveFinger(int fingerId) {
    std::erase(touches, fingerId);
    std::erase(capture, fingerId);
    // A refused drag stays refused until the last finger has gone.
    if (touches.empty()) dragState = None;
}

void ControlTouchTracker::EndFinger(const TouchRaycast& info) {
    // Must be read first, because RemoveFinger erases the answer.
    const bool wasCaptured = HasCaptured(info.touch.fingerId);
    RemoveFinger(info.touch.fingerId);

    if (TouchCount() == 1) return control->OnMultiTouchEnd();
    // Going from three fingers to two reports the two that are left. A cancelled last finger ends
    // as a move or a leave, with neither click nor mouse up.
    if (TouchCount() > 1 || info.touch.phase == TouchPhase::Canceled) {
        FollowFinger(info);
        return;
    }
    if (!wasCaptured) return;

    if (control == info.control && HasStayedAt(*control, controlStartPosition)) {
        info.touch.tapCount >= 2 ? control->OnDoubleClick(*TouchArgs(info)) : control->OnClick(*TouchArgs(info));
    }
    control->OnMouseUp(*TouchArgs(info));
}

bool ControlTouchTracker::FollowFinger(const TouchRaycast& info) {
    // This runs for each finger's touch, so two fingers raise the event twice in a frame.
    if (TouchCount() > 1) {
        RaiseMultiTouch(info);
        return true;
    }

    const bool isOverControl = control == info.control;
    if (info.touch.phase == TouchPhase::Stationary) {
        if (isOverControl) control->OnMouseHover(*TouchArgs(info));
        return isOverControl;
    }

    const bool isCaptured = HasCaptured(info.touch.fingerId);
    if (info.touch.phase == TouchPhase::Moved && isCaptured && dragState == None && TryStartDrag(info)) return true;

    if (isOverControl || isCaptured) {
        control->OnMouseMove(*TouchArgs(info));
    } else {
        // Once forgotten, the finger can join again as a new one if it slides back, but without a
        // press.
        RemoveFinger(info.touch.fingerId);
        control->OnMouseLeave(*TouchArgs(info));
    }
    return true;
}

void ControlTouchTracker::RaiseMultiTouch(const TouchRaycast& info) {
    std::vector<zdTouchInfo> active;
    // Going through touches keeps the order of arrival, and the event args take their single-touch
    // values from the first entry.
    for (const int fingerId : touches) {
        const auto touch = std::ranges::find(info.allTouches, fingerId, &zdTouchInfo::fingerId);
        if (touch != info.allTouches.end()) active.push_back(*touch);
    }
    if (active.empty()) return;
    control->OnMultiTouch(*std::make_shared<zdTouchEventArgs>(control.Get(), std::move(active), info.ray));
}

bool ControlTouchTracker::TryStartDrag(const TouchRaycast& info) {
    const auto offer =
        std::make_shared<zdDragEventArgs>(info.control, None, engine::Value(), info.ray, info.touch.position);
    control->OnDragStart(*offer);
    // The handler has to set both Used and the state. Anything else is a refusal.
    dragState = offer->Used && offer->State == Dragging ? Dragging : Denied;
    if (IsDragging()) dragData = offer->Data;
    return IsDragging();
}

bool ControlTouchTracker::ContinueDrag(const TouchRaycast& info) {
    // While a drag runs, other fingers are turned away, and moves of the dragging finger raise
    // nothing until it is lifted.
    if (!HasCaptured(info.touch.fingerId)) return false;
    if (info.touch.IsOver()) EndDrag(info);
    return true;
}

void ControlTouchTracker::EndDrag(const TouchRaycast& info) {
    // The tracker is reset before any handler runs, so the drag data has to be saved here first.
    const engine::Value data = std::exchange(dragData, {});
    dragState = None;
    touches.clear();
    capture.clear();

    const auto end =
        std::make_shared<zdDragEventArgs>(control.Get(), CancelledNoTarget, data, info.ray, info.touch.position);
    if (info.touch.phase == TouchPhase::Canceled) {
        end->State = Cancelled;
    } else if (info.control && control != info.control) {
        const auto drop =
            std::make_shared<zdDragEventArgs>(info.control, Dragging, data, info.ray, info.touch.position);
        info.control->OnDragDrop(*drop);
        // Only a used event with the state Dropped is a success. Letting go over the dragged
        // control itself never gets here and ends as CancelledNoTarget.
        if (!drop->Used || drop->State != Dropped) drop->State = Cancelled;
        end->State = drop->State;
        end->Target = info.control;
    }
    control->OnDragEnd(*end);
}

std::shared_ptr<zdTouchEventArgs> ControlTouchTracker::TouchArgs(const TouchRaycast& info) const {
    return std::make_shared<zdTouchEventArgs>(control.Get(), info.touch, info.ray);
}

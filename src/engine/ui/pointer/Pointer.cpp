/*
 * Follows one pointer from hover through press to a click or a drag. A press looks up three
 * receivers from the struck object, one each for press, click and drag, and keeps them until it
 * ends. Movement first updates the hover and then feeds the drag, which rules out the click once
 * it has begun. Every way out of a press goes through EndPress, which sends the up and drag end
 * that are still owed.
 */
#include "engine/ui/pointer/Pointer.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/Delivery.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 10;  // pixels

/// An object that takes clicks keeps the presses on it from those above it.
Object* PressReceiver(Object* struck) {
    return FindReceiver<IPressHandler, IClickHandler>(struck);
}

}  // namespace

Object* ObjectAt(Vec2 screenPoint) {
    const UiElement* element = Canvas::ElementAt(screenPoint);
    return element ? &element->GetObject() : nullptr;
}

void Pointer::MoveTo(Vec2 position) {
    _event.position = position;
    Hover(PressReceiver(ObjectAt(position)));
    if (_isPressed) Drag();
}

void Pointer::Press(Vec2 position) {
    // A press whose release was never seen is closed here, before its receivers are replaced.
    EndPress();
    MoveTo(position);
    Object* struck = ObjectAt(position);
    _isPressed = true;
    _undraggedFrom = position;
    _pressed = PressReceiver(struck);
    _clicked = FindReceiver<IClickHandler>(struck);
    _dragged = FindReceiver<IDragHandler>(struck);
    Deliver(_pressed.Get(), &IPressHandler::OnPointerDown, _event);
}

void Pointer::Release() {
    // Must be worked out before EndPress, which clears both the click receiver and the drag flag.
    // If both sides are null they match, and the click goes to nobody.
    const bool isOverSame = _clicked == FindReceiver<IClickHandler>(ObjectAt(_event.position));
    const Ref<Object> clicked = isOverSame && !_isDragging ? _clicked : nullptr;
    EndPress();
    Deliver(clicked.Get(), &IClickHandler::OnPointerClick, _event);
}

void Pointer::Withdraw() {
    EndPress();
    Hover(nullptr);
}

void Pointer::Hover(Object* receiver) {
    if (_hovered == receiver) return;
    Deliver(std::exchange(_hovered, receiver).Get(), &IPressHandler::OnPointerExit, _event);
    Deliver(_hovered.Get(), &IPressHandler::OnPointerEnter, _event);
}

void Pointer::Drag() {
    PointerEvent drag = _event;
    // Movement below the threshold is kept, not lost. After 4 pixels nothing is sent and the start
    // stays; 7 more the same way make 11, and the first drag carries all 11.
    drag.delta = _event.position - _undraggedFrom;
    if (!_dragged || drag.delta == Vec2(0)) return;

    if (!_isDragging) {
        if (glm::length(drag.delta) < DRAG_THRESHOLD) return;
        _isDragging = true;
        // A button inside a dragged list gets its up now. When one object takes both press and
        // drag, its up waits for the end of the press.
        if (_pressed != _dragged) Deliver(std::exchange(_pressed, nullptr).Get(), &IPressHandler::OnPointerUp, _event);
        Deliver(_dragged.Get(), &IDragHandler::OnBeginDrag, _event);
    }
    _undraggedFrom = _event.position;
    Deliver(_dragged.Get(), &IDragHandler::OnDrag, drag);
}

void Pointer::EndPress() {
    _isPressed = false;
    _clicked = nullptr;
    Deliver(std::exchange(_pressed, nullptr).Get(), &IPressHandler::OnPointerUp, _event);
    if (std::exchange(_isDragging, false)) Deliver(_dragged.Get(), &IDragHandler::OnEndDrag, _event);
    _dragged = nullptr;
}

}  // namespace engine

// What a component implements to hear of the pointers on the standard interface.
//
// A pointer strikes the top-most element that blocks it. Each kind of event then goes to the nearest object, from that
// element upwards, that has a live handler for it, and there to all such handlers in order. Events come at the start of
// a frame, also while game time stands still.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// In screen pixels from the lower left.
struct PointerEvent {
    int pointer = 0;  // a finger's number; negative for the mouse and the keys
    Vec2 position{0};
    /// Of a drag: the movement since the last one, or for the first, since the press.
    Vec2 delta{0};
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then, and comes before the click. A press also ends when it
    /// becomes a drag of another object, and when the dispatcher is switched off.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A finger enters as it goes down and exits after it has lifted; the mouse does both unpressed too.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// A press and a release on it that did not become a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// A drag stays with the object on which it began.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace engine

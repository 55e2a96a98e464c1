// One finger, or the mouse, on the standard interface: what it is over, what it has pressed and what it drags.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

class Object;

class Pointer {
public:
    explicit Pointer(int number) : _event{number} {}

    int Number() const { return _event.pointer; }
    bool IsPressed() const { return _isPressed; }

    void MoveTo(Vec2 position);
    void Press(Vec2 position);
    /// Where it is.
    void Release();
    /// Ends its press without a click, and leaves what it is over.
    void Withdraw();

private:
    void Hover(Object* receiver);
    void Drag();
    void EndPress();

    PointerEvent _event;
    Vec2 _undraggedFrom{0};
    bool _isPressed = false;
    bool _isDragging = false;
    Ref<Object> _hovered;
    Ref<Object> _pressed;
    Ref<Object> _clicked;
    Ref<Object> _dragged;
};

/// The object of the element that a pointer would strike there.
Object* ObjectAt(Vec2 screenPoint);

}  // namespace engine

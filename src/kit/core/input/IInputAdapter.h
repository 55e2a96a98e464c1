// Where an input manager reads the mouse from. A component with this interface on the manager's object replaces the
// real mouse.
#pragma once

#include <string_view>

#include "engine/input/Input.h"

class IInputAdapter {
public:
    static constexpr std::string_view SCROLL_AXIS_NAME = "Mouse ScrollWheel";

    virtual ~IInputAdapter() = default;

    /// Whether it went down, or up, in this frame.
    virtual bool GetKeyDown(engine::Key key) = 0;
    virtual bool GetKeyUp(engine::Key key) = 0;
    virtual float GetAxis(std::string_view axisName) = 0;
    /// In screen pixels from the lower left.
    virtual engine::Vec2 GetMousePosition() = 0;
    virtual bool GetMouseButton(engine::MouseButton button) = 0;
    virtual bool GetMouseButtonDown(engine::MouseButton button) = 0;
    virtual bool GetMouseButtonUp(engine::MouseButton button) = 0;
};

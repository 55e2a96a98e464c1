// Reads the real mouse and keyboard.
#pragma once

#include "kit/core/input/IInputAdapter.h"
#include "kit/core/zdInputManager.h"

// Passes each question straight on to engine::Input and keeps no state, so one instance can serve
// several managers. Of the axes, only the scroll wheel has a value; another name reads as 0 rather
// than failing. Held buttons and changes within the frame are separate queries.
class zdInputManager::DefaultInput final : public IInputAdapter {
public:
    bool GetKeyDown(engine::Key key) override { return engine::Input::Keyboard(key).wentDown; }
    bool GetKeyUp(engine::Key key) override { return engine::Input::Keyboard(key).wentUp; }
    float GetAxis(std::string_view name) override { return name == SCROLL_AXIS_NAME ? engine::Input::MouseWheel() : 0; }
    engine::Vec2 GetMousePosition() override { return engine::Input::PointerPosition(); }
    bool GetMouseButton(engine::MouseButton button) override { return engine::Input::Mouse(button).held; }
    bool GetMouseButtonDown(engine::MouseButton button) override { return engine::Input::Mouse(button).wentDown; }
    bool GetMouseButtonUp(engine::MouseButton button) override { return engine::Input::Mouse(button).wentUp; }
};

// Follows the mouse from frame to frame and raises its events on controls. The control under the pointer is the active
// one, and stays so for as long as a button is held. Movement thresholds apply to a single frame.
#pragma once

#include <memory>

#include "kit/core/zdInputManager.h"

class zdInputManager::MouseInputManager {
public:
    static constexpr float DOUBLECLICK_TIME = 0.25f;  // seconds
    static constexpr float DRAG_START_DELTA = 2;      // pixels

    explicit MouseInputManager(zdInputManager& owner) : manager(owner) {}

    /// Runs once a frame, with the control that lies under the pointer.
    void ProcessInput(IInputAdapter& adapter, const engine::Ray& pointerRay, zdControl* control);

private:
    void ReadMouse(IInputAdapter& adapter);
    void Press(zdControl* control);
    void Release(zdControl* control);
    void Click();
    void Roam(zdControl* control);
    void HoverIfDue();
    bool TryStartDrag();
    void DragOver(zdControl* control);
    void Drop(zdControl* control);
    void ForgetDrag();
    void setActive(zdControl* control);

    void DelayHover();
    zdMouseEventArgs ArgsNow(zdMouseButtons buttons, int clicks = 0) const;
    std::shared_ptr<zdMouseEventArgs> MouseArgs(zdMouseButtons buttons, int clicks = 0) const;
    std::shared_ptr<zdDragEventArgs> DragArgs(zdControl* source) const;

    zdInputManager& manager;

    // This frame
    engine::Vec2 position{INT_MIN};  // far away at first, so that the first frame counts as a move
    engine::Vec2 mouseMoveDelta{0};
    engine::Ray ray;
    float wheel = 0;
    zdMouseButtons buttonsDown = zdMouseButtons::None;
    zdMouseButtons buttonsPressed = zdMouseButtons::None;
    zdMouseButtons buttonsReleased = zdMouseButtons::None;

    engine::Ref<zdControl> activeControl;
    engine::Vec3 activeControlPosition{ZD_NOWHERE};  // in the world, when no button was last held
    double lastClickTime = 0;                        // 0 when the next click cannot be a double one
    double lastHoverTime = 0;

    zdDragDropState dragState = zdDragDropState::None;
    engine::Value dragData;
    engine::Ref<zdControl> lastDragControl;

    std::shared_ptr<zdMouseEventArgs> hoverArgs;  // the last hover's, used again when nobody else holds them
};

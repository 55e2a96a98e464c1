// Turns the player's input into events of the controls below its object. One sits beside every zdGUIManager; switching
// it off switches that screen's input off. In a frame with touches it routes those, and otherwise the mouse and the
// typed text. Its times are real time, which runs on during a pause.
#pragma once

#include <memory>
#include <string>

#include "kit/core/zdControl.h"

class IInputAdapter;
class IZDTouchInputSource;

class zdInputManager : public engine::Component {
public:
    class DefaultInput;
    class MouseInputManager;
    class TouchInputManager;

    static void Describe(engine::TypeBuilder<zdInputManager>& type);

    /// The enabled input managers, in the order of enabling.
    static const zdList<engine::Ref<zdInputManager>>& ActiveInstances();
    /// What the pointer that was routed last lay on.
    static zdControl* ControlUnderMouse();

    engine::Camera* RenderCamera() const;
    void SetRenderCamera(engine::Camera* camera);

    /// Change it only while the manager is switched off.
    bool UseTouch() const { return useTouch; }
    void SetUseTouch(bool value) { useTouch = value; }
    bool UseMouse() const { return useMouse; }
    void SetUseMouse(bool value) { useMouse = value; }
    /// Whether the focus survives a press on nothing.
    bool RetainFocus() const { return retainFocus; }
    void SetRetainFocus(bool value) { retainFocus = value; }

    /// Seconds that the mouse must rest before hover events begin, and between two of them.
    float HoverStartDelay() const { return hoverStartDelay; }
    void SetHoverStartDelay(float value) { hoverStartDelay = value; }
    float HoverNotificationFrequency() const { return hoverNotifactionFrequency; }
    void SetHoverNotificationFrequency(float value) { hoverNotifactionFrequency = value; }

    // The joystick settings are kept for content that sets them, and have no effect.
    bool UseJoystick() const { return useJoystick; }
    void SetUseJoystick(bool value) { useJoystick = value; }
    zdKeyCode JoystickClickButton() const { return joystickClickButton; }
    void SetJoystickClickButton(zdKeyCode value) { joystickClickButton = value; }
    const std::string& HorizontalAxis() const { return horizontalAxis; }
    void SetHorizontalAxis(const std::string& value) { horizontalAxis = value; }
    const std::string& VerticalAxis() const { return verticalAxis; }
    void SetVerticalAxis(const std::string& value) { verticalAxis = value; }

    /// The one that was set, or else a component of its object with that interface, or else the real mouse.
    IInputAdapter& Adapter();
    /// None brings back the real mouse.
    void SetAdapter(std::shared_ptr<IInputAdapter> value);

    /// Unless one is set, the first frame chooses among the source components of its object and the touch screen.
    const std::shared_ptr<IZDTouchInputSource>& TouchInputSource() const { return touchInputSource; }
    void SetTouchInputSource(std::shared_ptr<IZDTouchInputSource> value) { touchInputSource = std::move(value); }

    /// Whether a control lies below this manager's object.
    bool Serves(const zdControl* control) const;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    /// The control under a point, unless it belongs to another screen.
    zdControl* FindControlAt(engine::Vec2 screenPosition) const;
    static void SetControlUnderMouse(zdControl* control);
    void OnPressedOnNothing();

    bool RouteTouches(engine::Camera& camera);
    void RouteMouse(engine::Camera& camera);
    void RouteTypedText();
    std::shared_ptr<IZDTouchInputSource> ChooseTouchSource() const;

    engine::Ref<engine::Camera> renderCamera;
    bool useTouch = true;
    bool useMouse = true;
    bool useJoystick = false;
    zdKeyCode joystickClickButton = zdKeyCode::Joystick1Button1;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float axisPollingInterval = 0.15f;
    bool retainFocus = false;
    int touchClickRadius = 125;
    float hoverStartDelay = 0.25f;
    float hoverNotifactionFrequency = 0.1f;

    engine::Ref<zdGUIManager> guiManager;
    std::shared_ptr<IZDTouchInputSource> touchInputSource;
    std::shared_ptr<IInputAdapter> adapter;
    engine::Ref<engine::Component> adapterComponent;
    // Shared with the step that runs them, because a handler may switch this manager off and on, which replaces them.
    std::shared_ptr<MouseInputManager> mouseHandler;
    std::shared_ptr<TouchInputManager> touchHandler;
};

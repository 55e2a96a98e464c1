/*
 * Runs input for the controls below one object. Each frame goes to the touches first; only if
 * there are none does the mouse get its turn, followed by typed text for the focused control.
 * Position, ray and control are worked out here, while the mouse and touch handlers made in
 * OnEnabled keep the state between frames and raise the events. Several managers can be active at
 * once, so Serves guards hit tests and focus changes to keep each to its own controls.
 */
#include "kit/core/zdInputManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/render/Camera.h"
#include "kit/core/input/DefaultInput.h"
#include "kit/core/input/MouseInputManager.h"
#include "kit/core/input/TouchInputManager.h"
#include "kit/core/input/zdMobileTouchInputSource.h"
#include "kit/core/zdGUIManager.h"

using engine::Camera;
using engine::Ref;

namespace {

// Shared by all managers through the service. Mouse and touch both write controlUnderMouse, so it
// holds whatever was routed last.
struct SharedInput {
    zdList<Ref<zdInputManager>> activeInstances;
    Ref<zdControl> controlUnderMouse;
};

}  // namespace

void zdInputManager::Describe(engine::TypeBuilder<zdInputManager>& type) {
    type.Field("renderCamera", &zdInputManager::renderCamera)
        .Field("useTouch", &zdInputManager::useTouch)
        .Field("useMouse", &zdInputManager::useMouse)
        .Field("useJoystick", &zdInputManager::useJoystick)
        .Field("joystickClickButton", &zdInputManager::joystickClickButton)
        .Field("horizontalAxis", &zdInputManager::horizontalAxis)
        .Field("verticalAxis", &zdInputManager::verticalAxis)
        .Field("axisPollingInterval", &zdInputManager::axisPollingInterval)
        .Field("retainFocus", &zdInputManager::retainFocus)
        .Field("touchClickRadius", &zdInputManager::touchClickRadius)
        .Field("hoverStartDelay", &zdInputManager::hoverStartDelay)
        .Field("hoverNotifactionFrequency", &zdInputManager::hoverNotifactionFrequency);

    type.Property("RenderCamera", &zdInputManager::RenderCamera, &zdInputManager::SetRenderCamera)
        .Property("UseTouch", &zdInputManager::UseTouch, &zdInputManager::SetUseTouch)
        .Property("UseMouse", &zdInputManager::UseMouse, &zdInputManager::SetUseMouse)
        .Property("RetainFocus", &zdInputManager::RetainFocus, &zdInputManager::SetRetainFocus)
        .Property("HoverStartDelay", &zdInputManager::HoverStartDelay, &zdInputManager::SetHoverStartDelay)
        .Property("HoverNotificationFrequency", &zdInputManager::HoverNotificationFrequency,
                  &zdInputManager::SetHoverNotificationFrequency);
}

const zdList<Ref<zdInputManager>>& zdInputManager::ActiveInstances() {
    return engine::Service<SharedInput>().activeInstances;
}

zdControl* zdInputManager::ControlUnderMouse() {
    return engine::Service<SharedInput>().controlUnderMouse.Get();
}

void zdInputManager::SetControlUnderMouse(zdControl* control) {
    engine::Service<SharedInput>().controlUnderMouse = control;
}

Camera* zdInputManager::RenderCamera() const {
    return renderCamera.Get();
}

void zdInputManager::SetRenderCamera(Camera* camera) {
    renderCamera = camera;
}

// An adapter set by code wins over a component on the object, and that over the real mouse.
// Casting an empty reference gives null and falls through.
IInputAdapter& zdInputManager::Adapter() {
    if (adapter) return *adapter;
    if (auto* component = dynamic_cast<IInputAdapter*>(adapterComponent.Get())) return *component;
    return engine::Service<DefaultInput>();
}

void zdInputManager::SetAdapter(std::shared_ptr<IInputAdapter> value) {
    // Passing null does not bring back the component's adapter: the real mouse is then set
    // explicitly and takes precedence over it.
    adapter = value ? std::move(value) : std::make_shared<DefaultInput>();
}

bool zdInputManager::Serves(const zdControl* control) const {
    // Null belongs to nobody, so callers can pass the focused or hit control without checking it
    // first.
    return control && GetObject().Contains(control->GetObject());
}

void zdInputManager::OnEnabled() {
    engine::Service<SharedInput>().activeInstances.Add(this);
    // New handlers on each enabling mean that no press, drag or finger survives from before.
    mouseHandler = std::make_shared<MouseInputManager>(*this);
    touchHandler = useTouch ? std::make_shared<TouchInputManager>(*this) : nullptr;
    adapterComponent = dynamic_cast<engine::Component*>(GetObject().Find<IInputAdapter>());
    // When touches are handled here, the engine must not also report them as a mouse, or one
    // finger could raise its events twice.
    engine::Input::SetTouchesActAsMouse(!useTouch);
}

void zdInputManager::OnDisabled() {
    engine::Service<SharedInput>().activeInstances.Remove(this);
    // The focus is shared, so it is cleared only if it lies on one of this manager's controls.
    if (Serves(zdGUIManager::ActiveControl())) zdGUIManager::SetFocus(nullptr);
}

void zdInputManager::OnFrame() {
    if (!guiManager) guiManager = GetObject().Find<zdGUIManager>();
    if (!guiManager) {
        engine::Log::Warning("No associated zdGUIManager instance");
        SetSwitchedOn(false);
        return;
    }

    // Noted before the mouse is routed, so that text typed in the very frame in which a click
    // gives the first focus is not sent.
    const bool hadFocus = zdGUIManager::ActiveControl() != nullptr;
    if (Camera* camera = RenderCamera()) {
        // A frame with touches ends here, without mouse events or typed text.
        if (useTouch && RouteTouches(*camera)) return;
        if (useMouse) RouteMouse(*camera);
    }
    if (hadFocus && !engine::OnScreenKeyboard::IsVisible()) RouteTypedText();
}

zdControl* zdInputManager::FindControlAt(engine::Vec2 screenPosition) const {
    zdControl* control = zdGUIManager::HitTestAll(screenPosition);
    // The hit test covers all managers. A control of another one on top counts as nothing here,
    // not as a way through to what lies below.
    return Serves(control) ? control : nullptr;
}

void zdInputManager::OnPressedOnNothing() {
    if (!retainFocus && Serves(zdGUIManager::ActiveControl())) zdGUIManager::ActiveControl()->Unfocus();
}

std::shared_ptr<IZDTouchInputSource> zdInputManager::ChooseTouchSource() const {
    auto offers = GetObject().FindAll<zdTouchInputSourceComponent>();
    // The stable sort leaves equal priorities in the order in which they were found. With 5
    // switched off and two of 3, the first 3 that has a source wins.
    std::ranges::stable_sort(offers, std::greater(), &zdTouchInputSourceComponent::Priority);
    for (zdTouchInputSourceComponent* offer : offers) {
        if (auto source = offer->IsSwitchedOn() ? offer->Source() : nullptr) return source;
    }
    return zdMobileTouchInputSource::Instance();
}

bool zdInputManager::RouteTouches(Camera& camera) {
    // The choice is kept, so components added or switched on later are not looked at while a
    // source is set.
    if (!touchInputSource) touchInputSource = ChooseTouchSource();
    // Handlers may disable or enable the manager and so replace these members. The local copies
    // keep both objects alive until the routing is done.
    const auto source = touchInputSource;
    const auto router = touchHandler;

    // The count below is only current after the update.
    source->Update();
    if (!router || source->TouchCount() == 0) return false;
    router->Process(camera, *source);
    return true;
}

void zdInputManager::RouteMouse(Camera& camera) {
    const engine::Vec2 position = Adapter().GetMousePosition();
    zdControl* control = FindControlAt(position);
    SetControlUnderMouse(control);

    // Held locally for the same reason as the touch router.
    const auto mouse = mouseHandler;
    mouse->ProcessInput(Adapter(), camera.RayThrough(position), control);
}

void zdInputManager::RouteTypedText() {
    zdControl* target = zdGUIManager::ActiveControl();
    if (!Serves(target)) return;
    for (const char32_t character : engine::Input::TypedText()) {
        // These arrive as characters but are not text to insert.
        if (character == U'\b' || character == U'\n') continue;
        // The character doubles as key code: a typed 'a' gives the key named A, but 'A' gives 65,
        // which has no name. Handlers that want the text should read Character, and the modifiers
        // are always reported as not held.
        const auto args =
            std::make_shared<zdKeyEventArgs>(target, static_cast<zdKeyCode>(character), false, false, false);
        args->Character = character;
        target->OnKeyPress(*args);
    }
}

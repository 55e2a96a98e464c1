/*
 * Relays the input of the two panels and of taps on itself to the shared InputEvents service. On
 * creation it hooks a forwarder to each panel that is set, so a drag runs from panel to forwarder
 * to the listeners of the matching event. Taps skip the panels and are raised directly. On
 * destruction the service's events are emptied.
 */
#include "scavenge/player/InputController.h"

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "scavenge/player/JoysticPanel.h"

using namespace engine;

void InputEvents::Clear() {
    for (EventBase* event :
         std::initializer_list<EventBase*>{&OnJoysticBeginDrag, &OnJoysticEndDrag, &OnJoysticDrag, &OnRotationBeginDrag,
                                           &OnRotationEndDrag, &OnRotationDrag, &OnClick}) {
        event->Clear();
    }
}

void InputController::Describe(TypeBuilder<InputController>& type) {
    type.Field("joysticPanel", &InputController::joysticPanel).Field("rotationPanel", &InputController::rotationPanel);
}

InputEvents& InputController::Events() {
    return Service<InputEvents>();
}

void InputController::OnCreated() {
    InputEvents& events = Events();
    const auto forward = [this](InputPanel::Vector2Target& from, InputEvents::Vector2Target& to) {
        // The target is captured by reference and must outlive the panel's handler; it belongs to
        // the service, not to this component.
        from.Add(this, [&to](Vec2 vector) { to.Raise(vector); });
    };
    if (InputPanel* stick = joysticPanel.Get()) {
        forward(stick->onDrag, events.OnJoysticDrag);
        forward(stick->onBeginDrag, events.OnJoysticBeginDrag);
        forward(stick->onEndDrag, events.OnJoysticEndDrag);
    }
    if (InputPanel* turn = rotationPanel.Get()) {
        forward(turn->onDrag, events.OnRotationDrag);
        forward(turn->onBeginDrag, events.OnRotationBeginDrag);
        forward(turn->onEndDrag, events.OnRotationEndDrag);
    }
}

void InputController::OnDestroyed() {
    Events().Clear();
}

void InputController::OnPointerClick(const PointerEvent& /*event*/) {
    Events().OnClick.Raise();
}

// Sits beside the shelter's pause button. It keeps a press from also reaching the journal below, and switches the
// button and the whole screen's input off for the night.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {
class UiButton;
}

class zdInputManager;

class SurvivalPauseButton : public engine::Component, public engine::IPressHandler {
public:
    static void Describe(engine::TypeBuilder<SurvivalPauseButton>& type);

    engine::Routine SetIinteractable(float deley, bool value);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;
    void OnFirstActivation() override;

private:
    engine::Ref<zdInputManager> _inputManger;
    engine::Ref<engine::UiButton> _button;
};

/*
 * Ties the pause button and the screen's input to the scene's fades. On first activation it fills
 * in the references that were not set and subscribes to SurvivalControl, whose fade events start
 * SetIinteractable. A press by itself switches only the input manager, off on the way down and on
 * again at release.
 */
#include "shelter/room/SurvivalPauseButton.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/UiButton.h"
#include "kit/core/zdInputManager.h"
#include "shelter/control/SurvivalControl.h"

namespace {

/// Seconds after the picture begins to fade in before the button can be pressed.
constexpr float READY_AFTER_FADE_IN = 1.5f;

}  // namespace

void SurvivalPauseButton::Describe(engine::TypeBuilder<SurvivalPauseButton>& type) {
    type.Field("_inputManger", &SurvivalPauseButton::_inputManger).Field("_button", &SurvivalPauseButton::_button);
}

void SurvivalPauseButton::OnFirstActivation() {
    if (!_inputManger) _inputManger = engine::Scene::Find<zdInputManager>();
    if (!_button) _button = GetObject().Find<engine::UiButton>();
    if (SurvivalControl* control = SurvivalControl::Find()) {
        control->SceneFadeIn.Add(this, [this] { StartRoutine(SetIinteractable(READY_AFTER_FADE_IN, true)); });
        control->SceneFadeOut.Add(this, [this] { StartRoutine(SetIinteractable(0, false)); });
    }
}

void SurvivalPauseButton::OnPointerDown(const engine::PointerEvent&) {
    // The journal lies under the button: it must not take the same press.
    if (_inputManger) _inputManger->SetSwitchedOn(false);
}

void SurvivalPauseButton::OnPointerUp(const engine::PointerEvent&) {
    if (_inputManger) _inputManger->SetSwitchedOn(true);
}

engine::Routine SurvivalPauseButton::SetIinteractable(float deley, bool value) {
    // The wait comes before either switch, so button and input change together: at a fade-in both
    // stay as they were for 1.5 seconds. Either may be absent.
    co_await engine::Seconds(deley);
    if (_button) _button->SetInteractable(value);
    if (_inputManger) _inputManger->SetSwitchedOn(value);
}

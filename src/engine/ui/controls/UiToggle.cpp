/*
 * Clicks and writes to the property share one setter, which stores the state, then tells the
 * `onChange` listeners and then those of `Changed`.
 */
#include "engine/ui/controls/UiToggle.h"

#include <utility>

#include "engine/reflection/Reflection.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void UiToggle::Describe(TypeBuilder<UiToggle>& type) {
    type.Base<UiControl>()
        .Field("isOn", &UiToggle::_isOn)
        .Field("mark", &UiToggle::_mark)
        .Field("onChange", &UiToggle::_onChange)
        .Property("IsOn", &UiToggle::IsOn, &UiToggle::SetIsOn)
        .Event("Changed", &UiToggle::Changed);
}

void UiToggle::SetIsOn(bool on) {
    // Setting the state it already has ends here, so a listener that writes the same value back
    // starts no loop.
    if (std::exchange(_isOn, on) == on) return;
    NotifyListeners(_onChange, on);
    Changed.Raise(on);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void UiToggle::OnLoaded() {
    CheckListeners(_onChange, _isOn);
}

void UiToggle::OnLateFrame() {
    UiControl::OnLateFrame();
    if (_mark) _mark->SetSwitchedOn(_isOn);
}

}  // namespace engine

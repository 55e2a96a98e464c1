/*
 * Passes clicks on while the button is live and in use, and shifts its children while it is
 * pressed.
 */
#include "engine/ui/controls/UiButton.h"

#include "engine/reflection/Reflection.h"

namespace engine {

void UiButton::Describe(TypeBuilder<UiButton>& type) {
    type.Base<UiControl>()
        .Field("onClick", &UiButton::_onClick)
        .Field("pressedShift", &UiButton::_pressedShift)
        .Event("Clicked", &UiButton::Clicked)
        .Method("Click", &UiButton::Click);
}

void UiButton::Click() {
    if (!IsInteractable() || !IsLive()) return;
    NotifyListeners(_onClick, {});
    Clicked.Raise();
}

void UiButton::ShapeChildren(UiPlacement& placement) const {
    // The shift follows the button's own axes and scale: at scale 2, (0, -4) moves the children 8
    // pixels down.
    if (IsPressed()) placement.origin = placement.ToScreen(_pressedShift);
}

void UiButton::OnLoaded() {
    CheckListeners(_onClick, {});
}

}  // namespace engine

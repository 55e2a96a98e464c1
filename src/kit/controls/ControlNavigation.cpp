/*
 * Turns the signals of the control on its object into focus changes. Pointer entry and the first
 * activation focus that control itself, while keys and clicks focus one of the targets set in
 * content. Only a key that has a target uses up its event.
 */
#include "kit/controls/ControlNavigation.h"

void ControlNavigation::Describe(engine::TypeBuilder<ControlNavigation>& type) {
    using Self = ControlNavigation;
    type.Field("FocusOnStart", &Self::FocusOnStart)
        .Field("FocusOnMouseEnter", &Self::FocusOnMouseEnter)
        .Field("SelectOnLeft", &Self::SelectOnLeft)
        .Field("SelectOnRight", &Self::SelectOnRight)
        .Field("SelectOnUp", &Self::SelectOnUp)
        .Field("SelectOnDown", &Self::SelectOnDown)
        .Field("SelectOnTab", &Self::SelectOnTab)
        .Field("SelectOnShiftTab", &Self::SelectOnShiftTab)
        .Field("SelectOnClick", &Self::SelectOnClick)
        .Method("OnMouseEnter", &Self::OnMouseEnter)
        .Method("OnClick", &Self::OnClick)
        .Method("OnKeyDown", &Self::OnKeyDown);
}

// Looks the control up at each call and does nothing when the object has none.
void ControlNavigation::FocusOwn() const {
    if (zdControl* own = GetObject().Find<zdControl>()) own->Focus();
}

void ControlNavigation::OnMouseEnter(zdControl& /*sender*/, zdMouseEventArgs& /*args*/) {
    if (FocusOnMouseEnter) FocusOwn();
}

void ControlNavigation::OnClick(zdControl& /*sender*/, zdMouseEventArgs& /*args*/) {
    if (SelectOnClick) SelectOnClick->Focus();
}

void ControlNavigation::OnKeyDown(zdControl& /*sender*/, zdKeyEventArgs& args) {
    zdControl* target = nullptr;
    switch (args.KeyCode) {
        // Shift picks between two separate targets, with no fallback from one to the other.
        case zdKeyCode::Tab: target = (args.Shift ? SelectOnShiftTab : SelectOnTab).Get(); break;
        case zdKeyCode::UpArrow: target = SelectOnUp.Get(); break;
        case zdKeyCode::DownArrow: target = SelectOnDown.Get(); break;
        case zdKeyCode::RightArrow: target = SelectOnRight.Get(); break;
        case zdKeyCode::LeftArrow: target = SelectOnLeft.Get(); break;
        default: break;
    }
    // Leaving before Use keeps the event unused when no target is set for the key.
    if (!target) return;
    target->Focus();
    args.Use();
}

void ControlNavigation::OnFirstActivation() {
    if (FocusOnStart) FocusOwn();
}

/*
 * Focuses the default control at once on enabling, and at the end of the frame when the visibility
 * signal reports this object's control as shown.
 */
#include "kit/controls/SetDefaultControl.h"

void SetDefaultControl::Describe(engine::TypeBuilder<SetDefaultControl>& type) {
    type.Field("defaultControl", &SetDefaultControl::defaultControl)
        .Method("OnIsVisibleChanged", &SetDefaultControl::OnIsVisibleChanged);
}

void SetDefaultControl::OnCreated() {
    thisControl = GetObject().Find<zdControl>();
}

void SetDefaultControl::OnEnabled() {
    if (defaultControl && defaultControl->IsVisible()) defaultControl->Focus();
}

engine::Routine SetDefaultControl::OnIsVisibleChanged(zdControl& control, bool visible) {
    // Null stands for nothing to do and ends the routine at once.
    return FocusAtEndOfFrame(&control == thisControl.Get() && visible ? defaultControl : nullptr);
}

engine::Routine SetDefaultControl::FocusAtEndOfFrame(engine::Ref<zdControl> target) {
    if (!target) co_return;
    co_await engine::EndOfFrame();
    // Tested again, since the target may have gone during the wait.
    if (target) target->Focus();
}

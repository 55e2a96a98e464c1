#include "kit/animation/bindings/zdControlKeyBinding.h"

#include "engine/reflection/Reflection.h"
#include "kit/core/zdControl.h"

void zdControlKeyBinding::Describe(engine::TypeBuilder<zdControlKeyBinding>& type) {
    type.Field("control", &zdControlKeyBinding::control)
        .Field("keyCode", &zdControlKeyBinding::keyCode)
        .Field("shiftPressed", &zdControlKeyBinding::shiftPressed)
        .Field("altPressed", &zdControlKeyBinding::altPressed)
        .Field("controlPressed", &zdControlKeyBinding::controlPressed)
        .Field("target", &zdControlKeyBinding::target)
        .Property("Control", &zdControlKeyBinding::Control, &zdControlKeyBinding::SetControl)
        .Property("Target", &zdControlKeyBinding::Target, &zdControlKeyBinding::SetTarget)
        .Property("KeyCode", &zdControlKeyBinding::KeyCode, &zdControlKeyBinding::SetKeyCode)
        .Property("ShiftPressed", &zdControlKeyBinding::ShiftPressed, &zdControlKeyBinding::SetShiftPressed)
        .Property("AltPressed", &zdControlKeyBinding::AltPressed, &zdControlKeyBinding::SetAltPressed)
        .Property("ControlPressed", &zdControlKeyBinding::ControlPressed, &zdControlKeyBinding::SetControlPressed)
        .Property("IsBound", &zdControlKeyBinding::IsBound)
        .Method("Bind", &zdControlKeyBinding::Bind)
        .Method("Unbind", &zdControlKeyBinding::Unbind);
}

void zdControlKeyBinding::SetControl(zdControl* value) {
    Unbind();
    control = value;
}

void zdControlKeyBinding::SetTarget(const zdComponentMemberInfo& value) {
    Unbind();
    target = value;
}

void zdControlKeyBinding::Bind() {
    Unbind();
    if (zdControl* watched = control.Get()) watched->KeyDown.Add(this, &zdControlKeyBinding::OnKeyDown);
    isBound = true;
}

void zdControlKeyBinding::Unbind() {
    if (zdControl* watched = control.Get()) watched->KeyDown.Remove(this, &zdControlKeyBinding::OnKeyDown);
    isBound = false;
}

void zdControlKeyBinding::OnFirstActivation() {
    if (control && target.IsValid()) Bind();
}

void zdControlKeyBinding::OnKeyDown(zdControl&, zdKeyEventArgs& args) {
    if (args.KeyCode != keyCode || args.Shift != shiftPressed || args.Control != controlPressed ||
        args.Alt != altPressed) {
        return;
    }
    if (const engine::Member* method = target.GetMethod()) method->Call(engine::InstanceOf(*target.Component));
}

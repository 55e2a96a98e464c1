// Calls a method when one control gets one key with exactly these modifiers: a keyboard shortcut of a scene.
// Switching it off does not unbind it.
#pragma once

#include "kit/animation/bindings/IDataBindingComponent.h"
#include "kit/animation/zdComponentMemberInfo.h"
#include "kit/core/zdEventArgs.h"

class zdControl;

class zdControlKeyBinding : public engine::Component, public IDataBindingComponent {
public:
    static void Describe(engine::TypeBuilder<zdControlKeyBinding>& type);

    /// Setting either unbinds it, until the next Bind.
    zdControl* Control() const { return control.Get(); }
    void SetControl(zdControl* value);
    const zdComponentMemberInfo& Target() const { return target; }
    void SetTarget(const zdComponentMemberInfo& value);

    zdKeyCode KeyCode() const { return keyCode; }
    void SetKeyCode(zdKeyCode value) { keyCode = value; }
    bool ShiftPressed() const { return shiftPressed; }
    void SetShiftPressed(bool value) { shiftPressed = value; }
    bool AltPressed() const { return altPressed; }
    void SetAltPressed(bool value) { altPressed = value; }
    bool ControlPressed() const { return controlPressed; }
    void SetControlPressed(bool value) { controlPressed = value; }

    bool IsBound() const override { return isBound; }
    void Bind() override;
    void Unbind() override;

    void OnLoaded() override { target.Check(zdMemberUse::Call); }
    void OnFirstActivation() override;

private:
    void OnKeyDown(zdControl& source, zdKeyEventArgs& args);

    engine::Ref<zdControl> control;
    zdKeyCode keyCode{};
    bool shiftPressed = false;
    bool altPressed = false;
    bool controlPressed = false;
    zdComponentMemberInfo target;
    bool isBound = false;
};

// The kit's check box, and its radio button when it names a group control: among the check boxes below that control
// which name it, at most one is checked. It draws nothing itself; it shows a child as its mark and hands its caption
// to a child label. A click or the Space key toggles it, and each change travels up the objects as "OnCheckChanged".
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdLabel;

class zdCheckbox : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdCheckbox>& type);

    PropertyChangedEventHandler<bool> CheckChanged;

    bool IsChecked() const { return isChecked; }
    void SetIsChecked(bool value);

    zdControl* CheckIcon() const { return checkIcon.Get(); }
    void SetCheckIcon(zdControl* value) { Change(checkIcon, value); }
    zdLabel* Label() const;
    void SetLabel(zdLabel* value);
    zdControl* GroupContainer() const { return group.Get(); }
    void SetGroupContainer(zdControl* value) { Change(group, value); }

    /// The label's, or "[LABEL NOT SET]" without one.
    std::string Text() const;
    void SetText(const std::string& value);

    bool ClickWhenSpacePressed() const { return clickWhenSpacePressed; }
    void SetClickWhenSpacePressed(bool value) { clickWhenSpacePressed = value; }

    bool CanFocus() const override;
    void OnClick(zdMouseEventArgs& args) override;
    void OnKeyPress(zdKeyEventArgs& args) override;
    void OnFirstActivation() override;

private:
    void OnCheckChanged();
    void ShowIcon();
    void UncheckOthers();
    /// The others of the group first, as a click does it.
    void CheckInGroup();

    bool isChecked = false;
    engine::Ref<zdControl> checkIcon;
    engine::Ref<zdLabel> label;
    engine::Ref<zdControl> group;
    bool clickWhenSpacePressed = true;
};

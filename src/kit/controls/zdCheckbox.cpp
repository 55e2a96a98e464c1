/*
 * Keeps a checked flag, shows or hides the mark by it and reports each change. Code goes through
 * SetIsChecked and the pointer and the Space key through OnClick; both end in OnCheckChanged,
 * which signals, raises the event and then updates the mark. In a group, the other boxes are
 * cleared through their own SetIsChecked, so they report their change too.
 */
#include "kit/controls/zdCheckbox.h"

#include "kit/controls/zdLabel.h"

void zdCheckbox::Describe(engine::TypeBuilder<zdCheckbox>& type) {
    using Self = zdCheckbox;
    type.Base<zdControl>()
        .Field("isChecked", &Self::isChecked)
        .Field("checkIcon", &Self::checkIcon)
        .Field("label", &Self::label)
        .Field("group", &Self::group)
        .Field("clickWhenSpacePressed", &Self::clickWhenSpacePressed)
        .Property("IsChecked", &Self::IsChecked, &Self::SetIsChecked)
        .Property("CheckIcon", &Self::CheckIcon, &Self::SetCheckIcon)
        .Property("Label", &Self::Label, &Self::SetLabel)
        .Property("GroupContainer", &Self::GroupContainer, &Self::SetGroupContainer)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("ClickWhenSpacePressed", &Self::ClickWhenSpacePressed, &Self::SetClickWhenSpacePressed)
        .Event("CheckChanged", &Self::CheckChanged);
}

void zdCheckbox::SetIsChecked(bool value) {
    if (value != isChecked) {
        isChecked = value;
        OnCheckChanged();
    }
    // Runs even if this box was checked already, which clears others that became checked since.
    // Passing false never gets here, so clearing the others cannot start a new round.
    if (value && group) UncheckOthers();
}

zdLabel* zdCheckbox::Label() const {
    return label.Get();
}

void zdCheckbox::SetLabel(zdLabel* value) {
    Change(label, value);
}

std::string zdCheckbox::Text() const {
    return label ? label->Text() : "[LABEL NOT SET]";
}

void zdCheckbox::SetText(const std::string& value) {
    if (label) label->SetText(value);
}

bool zdCheckbox::CanFocus() const {
    return IsEnabled() && IsVisible();
}

void zdCheckbox::OnCheckChanged() {
    SignalHierarchy("OnCheckChanged", isChecked);
    CheckChanged.Raise(*this, isChecked);
    ShowIcon();
}

void zdCheckbox::ShowIcon() {
    if (!checkIcon) return;
    if (isChecked) checkIcon->BringToFront();
    checkIcon->SetIsVisible(isChecked);
}

void zdCheckbox::UncheckOthers() {
    // A local copy, because the handlers run inside the loop could change this box's group.
    const engine::Ref<zdControl> container = group;
    for (zdCheckbox* other : container->GetObject().FindAllBelow<zdCheckbox>()) {
        if (other != this && other->IsSwitchedOn() && other->group == container && other->isChecked) {
            other->SetIsChecked(false);
        }
    }
}

void zdCheckbox::CheckInGroup() {
    UncheckOthers();
    // A box that was checked already stays checked and reports nothing: in a group, a click cannot
    // clear the box it hits.
    if (std::exchange(isChecked, true)) return;
    OnCheckChanged();
}

void zdCheckbox::OnClick(zdMouseEventArgs& args) {
    zdControl::OnClick(args);
    if (!IsInteractive()) return;
    if (group) {
        CheckInGroup();
    } else {
        SetIsChecked(!isChecked);
    }
    args.Use();
}

void zdCheckbox::OnKeyPress(zdKeyEventArgs& args) {
    if (!clickWhenSpacePressed || !IsInteractive() || args.KeyCode != zdKeyCode::Space) {
        zdControl::OnKeyPress(args);
        return;
    }
    // Space becomes a left click with a zero ray and position, so it follows the same group rules;
    // handlers cannot read a place from it.
    const auto click = std::make_shared<zdMouseEventArgs>(
        this, zdMouseButtons::Left, 1, engine::Ray{engine::Vec3(0), engine::Vec3(0)}, engine::Vec2(0), 0.0f);
    OnClick(*click);
}

void zdCheckbox::OnFirstActivation() {
    zdControl::OnFirstActivation();
    // A box can start out checked without any change being reported, so the mark is matched to the
    // flag here.
    ShowIcon();
}

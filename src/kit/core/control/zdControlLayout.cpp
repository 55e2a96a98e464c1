// What a control asks of its anchor layout.
#include "kit/core/control/AnchorLayout.h"
#include "kit/core/helpers/ScopedFlag.h"

using enum zdAnchorStyle;

zdAnchorStyle zdControl::Anchor() {
    ensureLayoutExists();
    return anchorStyle;
}

// Setting the style already held does nothing, so AnchorChanged is not raised for it.
void zdControl::SetAnchor(zdAnchorStyle value) {
    if (value == anchorStyle) return;
    anchorStyle = value;
    OnAnchorChanged();
}

void zdControl::OnAnchorChanged() {
    ResetLayout();
    // A centred control is placed at once, since ResetLayout on its own does not call
    // PerformLayout.
    if (IsAnyFlagSet(anchorStyle, CenterHorizontal | CenterVertical)) PerformLayout();
    AnchorChanged.Raise(*this, anchorStyle);
    Invalidate();
}

void zdControl::ensureLayoutExists() {
    if (layout) {
        layout->Attach(this);
    } else {
        // A control without an anchor becomes Top | Left. The style is written straight to the
        // field, so no AnchorChanged is raised for this default.
        const zdAnchorStyle style = anchorStyle == None ? Top | Left : anchorStyle;
        layout = std::make_unique<AnchorLayout>(style, *this);
        anchorStyle = style;
    }
    for (const engine::Ref<zdControl>& child : controls) {
        if (child) child->ensureLayoutExists();
    }
}

void zdControl::PerformLayout() {
    // Placing a control can lead back here through OnSizeChanged, and performingLayout ends such a
    // nested call.
    if (shutdownInProgress || isDisposing || performingLayout) return;
    const ScopedFlag performing(performingLayout);
    ensureLayoutExists();
    layout->PerformLayout();
    Invalidate();
}

void zdControl::ResetLayout(bool recursive, bool force) {
    if (shutdownInProgress) return;
    // The force argument passes over a running or suspended layout, but not over shutdown. It is
    // not handed on to the children.
    if (!force && (IsPerformingLayout() || IsLayoutSuspended())) return;

    if (layout) {
        layout->Attach(this);
        layout->Reset(true);
    } else {
        layout = std::make_unique<AnchorLayout>(anchorStyle, *this);
    }
    if (recursive) ForEachChild([](zdControl& child) { child.ResetLayout(); });
}

void zdControl::SuspendLayout() {
    ensureLayoutExists();
    layout->SuspendLayout();
    ForEachChild([](zdControl& child) { child.SuspendLayout(); });
}

void zdControl::ResumeLayout() {
    ensureLayoutExists();
    layout->ResumeLayout();
    ForEachChild([](zdControl& child) { child.ResumeLayout(); });
}

bool zdControl::IsLayoutSuspended() const {
    // A running pass also counts as suspended, so callers that test only this hold off during one.
    return performingLayout || (layout && layout->IsLayoutSuspended());
}

bool zdControl::IsPerformingLayout() const {
    return performingLayout || (layout && layout->IsPerformingLayout());
}

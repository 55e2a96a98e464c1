// How a control takes the focus and passes it on.
#include <algorithm>
#include <ranges>

#include "kit/core/zdGUIManager.h"

bool zdControl::HasFocus() const {
    return zdGUIManager::HasFocus(this);
}

bool zdControl::ContainsFocus() const {
    return zdGUIManager::ContainsFocus(this);
}

void zdControl::Focus() {
    if (!CanFocus() || HasFocus() || !IsEnabled() || !IsVisible()) return;
    zdGUIManager::SetFocus(this);
    Invalidate();
}

void zdControl::Unfocus() {
    // Also clears the focus when a descendant holds it.
    if (ContainsFocus()) zdGUIManager::SetFocus(nullptr);
}

void zdControl::SetAutoFocus(bool value) {
    if (value == autoFocus) return;
    autoFocus = value;
    if (value) Focus();
}

void zdControl::doAutoFocus() {
    if (autoFocus && IsLive() && IsEnabled() && CanFocus() && IsVisible()) StartRoutine(focusOnNextFrame());
}

// Focus repeats the checks of doAutoFocus, because the control may have been disabled or hidden
// during the frame in between.
engine::Routine zdControl::focusOnNextFrame() {
    co_await engine::NextFrame();
    Focus();
}

void zdControl::SetTabIndex(int value) {
    if (value == tabIndex) return;
    // Every negative number becomes -1, and OnTabKeyPressed leaves out controls with a negative
    // one.
    tabIndex = std::max(-1, value);
    OnTabIndexChanged();
}

void zdControl::OnTabIndexChanged() {
    Invalidate();
    TabIndexChanged.Raise(*this, tabIndex);
}

void zdControl::OnTabKeyPressed(zdKeyEventArgs& args) {
    const zdGUIManager* manager = GetManager();
    if (!manager) return;

    // The stops come from the whole tree below the manager, not just from this control's siblings.
    std::vector<zdControl*> stops = manager->GetObject().FindAllBelow<zdControl>();
    std::erase_if(stops, [this](const zdControl* other) {
        return other == this || other->tabIndex < 0 || !other->IsInteractive() || !other->CanFocus() ||
               !other->IsVisible();
    });
    if (stops.empty()) return;

    std::ranges::sort(stops, {}, [](const zdControl* stop) { return std::pair(stop->tabIndex, stop->renderOrder); });
    if (args.Shift) std::ranges::reverse(stops);
    // From index 2 among stops 1, 3 and 5, Tab goes to 3. Shift searches the reversed list 5, 3, 1
    // and goes to 1. When the search finds nothing it wraps round to the front of the list: from
    // 6, Tab goes to 1.
    const auto next = std::ranges::find_if(stops, [&](const zdControl* stop) {
        return args.Shift ? stop->tabIndex <= tabIndex : stop->tabIndex >= tabIndex;
    });
    (next != stops.end() ? *next : stops.front())->Focus();
    args.Use();
}

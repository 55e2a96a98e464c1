// Whether a control is enabled and visible, its colour, its language and its buffer.
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "kit/core/helpers/ScopedFlag.h"
#include "kit/core/render/zdRenderGroup.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/zdLanguageManager.h"

using engine::Color32;

namespace {

// The controls draw their versions from one counter, so two controls do not get the same number
// until it wraps.
struct SharedState {
    std::uint32_t versionCounter = 0;
    engine::Ref<zdLanguageManager> languageManager;
};

zdLanguageManager* SearchForLanguageManager() {
    auto& known = engine::Service<SharedState>().languageManager;
    // A manager found once is remembered, and the scene is searched again only while none is held.
    if (!known) known = engine::Scene::Find<zdLanguageManager>();
    return known.Get();
}

}  // namespace

bool zdControl::IsEnabled() const {
    // The control's own isEnabled flag is just one condition. A control under a disabled parent
    // reports false while its flag stays true.
    return IsSwitchedOn() && GetObject().IsActive() && isEnabled && (!parent || parent->IsEnabled());
}

void zdControl::SetIsEnabled(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    OnIsEnabledChanged();
}

void zdControl::OnIsEnabledChanged() {
    if (shutdownInProgress) return;
    const bool enabled = IsEnabled();
    updateCollider();
    // ContainsFocus is asked here, whereas OnIsVisibleChanged asks only HasFocus and leaves the
    // children to their own call.
    if (!enabled && ContainsFocus()) zdGUIManager::SetFocus(nullptr);
    Invalidate();
    Signal("OnIsEnabledChanged", enabled);
    IsEnabledChanged.Raise(*this, enabled);
    // Children are told even though their own flags did not change, because their IsEnabled
    // depends on this control.
    ForEachChild([](zdControl& child) { child.OnIsEnabledChanged(); });
    doAutoFocus();
}

bool zdControl::IsVisible() const {
    return isVisible && (!parent || parent->IsVisible());
}

void zdControl::SetIsVisible(bool value) {
    if (value == isVisible) return;
    // An interactive control that cannot get a collider keeps its old visibility, and no event is
    // raised.
    if (IsInteractive() && !FindOrAddCollider()) return;
    isVisible = value;
    OnIsVisibleChanged();
}

void zdControl::OnIsVisibleChanged() {
    updateCollider();
    const bool visible = IsVisible();
    if (!visible && HasFocus()) zdGUIManager::SetFocus(nullptr);
    Signal("OnIsVisibleChanged", visible);
    IsVisibleChanged.Raise(*this, visible);
    // The children hear of the change before this control raises ControlShown or ControlHidden.
    ForEachChild([](zdControl& child) { child.OnIsVisibleChanged(); });

    (visible ? ControlShown : ControlHidden).Raise(*this, visible);
    Signal(visible ? "OnControlShown" : "OnControlHidden", visible);
    Invalidate();
    if (visible) doAutoFocus();
}

void zdControl::SetIsInteractive(bool value) {
    if (!value && HasFocus()) zdGUIManager::SetFocus(nullptr);
    // The exchange stores the new value and compares the old one in a single step, so the manager
    // is told only of a real change.
    if (std::exchange(isInteractive, value) == value) return;
    if (zdGUIManager* manager = GetManager()) manager->DistrustLastPass();
}

void zdControl::SetOpacity(float value) {
    value = engine::Clamp01(value);
    if (engine::Near(value, Opacity())) return;
    // Opacity lives in the 8-bit alpha of color and is cut, not rounded: 0.5 gives 127.5 and is
    // stored as 127.
    color.a = static_cast<std::uint8_t>(engine::TruncateToInt(value * 255));
    OnOpacityChanged();
}

void zdControl::OnOpacityChanged() {
    Invalidate();
    OpacityChanged.Raise(*this, Opacity());
    ForEachChild([](zdControl& child) { child.OnOpacityChanged(); });
}

float zdControl::CalculateOpacity() const {
    // Opacity multiplies up the chain, so 0.5 inside a parent of 0.5 draws at 0.25. This is why
    // OnOpacityChanged runs through the children too.
    return parent ? Opacity() * parent->CalculateOpacity() : Opacity();
}

Color32 zdControl::ApplyOpacity(Color32 rawColor) const {
    // The colour's own alpha is scaled, not replaced: 200 at a total opacity of 0.25 becomes 50.
    rawColor.a = static_cast<std::uint8_t>(CalculateOpacity() * rawColor.a);
    return rawColor;
}

void zdControl::SetColor(Color32 value) {
    // The alpha passed in is ignored, since that channel holds the opacity and changes through
    // SetOpacity.
    value.a = color.a;
    if (value == color) return;
    color = value;
    OnColorChanged();
}

void zdControl::OnColorChanged() {
    Invalidate();
    ColorChanged.Raise(*this, color);
    ForEachChild([](zdControl& child) { child.OnColorChanged(); });
}

void zdControl::SetIsLocalized(bool value) {
    isLocalized = value;
    Localize();
}

void zdControl::Localize() {
    if (isLocalized && SearchForLanguageManager()) OnLocalize();
}

std::string zdControl::getLocalizedValue(const std::string& key) {
    // The key doubles as the text: it comes back unchanged when the control is not localized or no
    // language manager is found.
    if (!isLocalized) return key;
    const zdLanguageManager* table = engine::Service<SharedState>().languageManager.Get();
    // Searching the scene is slow, and this runs for every text, so each control tries only once.
    if (!table && !std::exchange(languageManagerChecked, true)) table = SearchForLanguageManager();
    return table ? table->GetValue(key) : key;
}

void zdControl::updateVersion() {
    version = ++engine::Service<SharedState>().versionCounter;
}

void zdControl::Invalidate() {
    if (shutdownInProgress) return;
    updateVersion();
    isControlInvalidated = true;
    if (zdGUIManager* manager = GetManager()) manager->Invalidate();
    zdRenderGroup::InvalidateGroupForControl(*this);
}

zdRenderData* zdControl::Render() {
    // A call made while this control is already rendering gets the buffer as it stands instead of
    // starting a second rebuild.
    if (rendering) return renderData.get();
    const ScopedFlag inRender(rendering);
    if (!IsSwitchedOn() || !GetObject().IsActive() || !isVisible) {
        // Dropping the mark loses nothing for a hidden control, because OnIsVisibleChanged
        // invalidates it again when it is shown.
        isControlInvalidated = false;
        return nullptr;
    }

    if (!renderData || isControlInvalidated) {
        // The mark goes down afterwards even if the rebuild fails, so a broken control is reported only once.
        const ScopedFlag rebuilding(isControlInvalidated);
        if (!renderData) renderData = zdRenderData::Obtain();
        // The buffer is emptied and reused. An Invalidate made during the rebuild leaves no mark
        // on this control, as rebuilding lowers the flag at the end of the block.
        renderData->Clear();
        OnRebuildRenderData();
        updateCollider();
    }
    // The matrix is refreshed even when nothing was rebuilt, so a control that only moved is drawn
    // in its new place.
    renderData->Transform = GetTransform().LocalToWorld();
    return renderData.get();
}

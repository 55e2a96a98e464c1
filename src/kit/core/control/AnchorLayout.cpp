#include "kit/core/control/AnchorLayout.h"

#include <fmt/core.h>

#include "kit/core/helpers/ScopedFlag.h"
#include "kit/core/zdGUIManager.h"

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

void zdControl::AnchorLayout::Describe(engine::TypeBuilder<AnchorLayout>& type) {
    type.Field("anchorStyle", &AnchorLayout::anchorStyle)
        .Field("margins", &AnchorLayout::margins)
        .Field("owner", &AnchorLayout::owner);
}

zdControl::AnchorLayout::AnchorLayout(zdAnchorStyle style, zdControl& newOwner) : anchorStyle(style) {
    Attach(&newOwner);
    Reset();
}

void zdControl::AnchorLayout::Attach(zdControl* newOwner) {
    owner = newOwner;
    if (newOwner) anchorStyle = newOwner->anchorStyle;
}

void zdControl::AnchorLayout::Dispose() {
    disposed = true;
    owner = nullptr;
}

void zdControl::AnchorLayout::SetAnchorStyle(zdAnchorStyle value) {
    if (value == anchorStyle) return;
    anchorStyle = value;
    Reset();
}

void zdControl::AnchorLayout::ResumeLayout() {
    if (!IsLayoutSuspended()) return;
    if (--suspendLayoutCounter == 0 && pendingLayoutRequest) PerformLayout();
}

void zdControl::AnchorLayout::PerformLayout() {
    if (disposed) return;
    if (IsLayoutSuspended()) {
        pendingLayoutRequest = true;
        return;
    }
    if (anchorStyle == zdAnchorStyle::None) return;
    if (!owner || !owner->GetObject().Parent()) {
        pendingLayoutRequest = true;
        return;
    }
    if (!margins || performingLayout || !owner->GetObject().IsActive()) return;

    const ScopedFlag performing(performingLayout);
    pendingLayoutRequest = false;
    const std::optional<Vec2> parentSize = GetParentSize();
    if (!parentSize) return;

    const bool isProportional = IsSet(anchorStyle, zdAnchorStyle::Proportional);
    const float depth = isProportional ? owner->RelativePosition().z : 0;
    const Rect rect = margins->Place(anchorStyle, GetOwnerRect(), *parentSize);
    owner->SetSize(rect.Size());
    owner->SetRelativePosition({rect.Min(), depth});

    const zdGUIManager* manager = owner->GetManager();
    if (isProportional && manager && manager->PixelPerfectMode()) owner->MakePixelPerfect(false);
}

void zdControl::AnchorLayout::Reset(bool force) {
    if (!owner || !owner->GetObject().Parent() || !owner->GetObject().IsActive()) return;
    if (anchorStyle == zdAnchorStyle::None) return;
    if (!force && (performingLayout || IsLayoutSuspended())) return;

    const std::optional<Vec2> parentSize = GetParentSize();
    if (!parentSize) return;
    if (!margins) margins.emplace();
    margins->Record(anchorStyle, GetOwnerRect(), *parentSize);
}

std::string zdControl::AnchorLayout::ToString() const {
    if (!owner) return "NO OWNER FOR ANCHOR";
    return fmt::format("{}.{} - {}", owner->parent ? owner->parent->GetObject().Name() : "SCREEN",
                       owner->GetObject().Name(), margins ? margins->ToString() : "");
}

std::optional<Vec2> zdControl::AnchorLayout::GetParentSize() const {
    if (owner->parent) return owner->parent->Size();
    if (const zdGUIManager* manager = owner->GetManager()) return manager->GetScreenSize();
    return std::nullopt;
}

Rect zdControl::AnchorLayout::GetOwnerRect() const {
    const Vec3 position = owner->RelativePosition();
    return {position.x, position.y, owner->Width(), owner->Height()};
}

#include "kit/controls/zdPanel.h"

#include <limits>

#include "engine/render/Camera.h"
#include "kit/controls/zdBackground.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

void zdPanel::Describe(engine::TypeBuilder<zdPanel>& type) {
    using Self = zdPanel;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("backgroundColor", &Self::backgroundColor)
        .Field("padding", &Self::padding)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("BackgroundColor", &Self::BackgroundColor, &Self::SetBackgroundColor)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Method("FitToContents", &Self::FitToContents)
        .Method("CenterChildControls", &Self::CenterChildControls);
}

zdAtlas* zdPanel::Atlas() const {
    if (const zdGUIManager* manager = atlas ? nullptr : GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdPanel::SetAtlas(zdAtlas* value) {
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    Invalidate();
}

void zdPanel::SetBackgroundSprite(const std::string& value) {
    Change(backgroundSprite, getLocalizedValue(value));
}

void zdPanel::SetPadding(zdMargins value) {
    Change(padding, zdRectExtensions::ConstrainPadding(value));
}

void zdPanel::OnLocalize() {
    zdControl::OnLocalize();
    SetBackgroundSprite(getLocalizedValue(backgroundSprite));
}

void zdPanel::OnRebuildRenderData() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite, ApplyOpacity(backgroundColor));
}

std::optional<zdClipPlanes> zdPanel::GetClippingPlanes() const {
    if (!clipChildren) return std::nullopt;
    return GetEdgePlanes(padding);
}

void zdPanel::FitToContents() {
    if (controls.IsEmpty()) return;
    Vec2 extent(0);
    ForEachChild(
        [&extent](zdControl& child) { extent = glm::max(extent, Vec2(child.RelativePosition()) + child.Size()); });
    SetSize(extent + Vec2(padding.right, padding.bottom));
}

void zdPanel::CenterChildControls() {
    if (controls.IsEmpty()) return;
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    ForEachChild([&](zdControl& child) {
        const Vec2 corner(child.RelativePosition());
        low = glm::min(low, corner);
        high = glm::max(high, corner + child.Size());
    });
    const Vec2 offset = (size - (high - low)) * 0.5f;
    ForEachChild(
        [&](zdControl& child) { child.SetRelativePosition(child.RelativePosition() - Vec3(low - offset, 0)); });
}

void zdPanel::OnEnabled() {
    zdControl::OnEnabled();
    if (size != Vec2(0)) return;
    const engine::Camera* camera = GetCamera();
    if (!camera) return;
    SuspendLayout();
    SetSize({camera->PixelWidth() / 2, camera->PixelHeight() / 2});
    ResumeLayout();
}

#include "kit/controls/zdPanel.h"

#include "engine/render/Camera.h"
#include "kit/controls/zdBackground.h"
#include "kit/controls/zdChildLayout.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;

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
    zdChildLayout::FitToChildren(*this, padding);
}

void zdPanel::CenterChildControls() {
    zdChildLayout::CenterChildren(*this);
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

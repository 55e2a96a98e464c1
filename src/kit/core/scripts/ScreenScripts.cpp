#include "kit/core/scripts/ScreenScripts.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "kit/core/zdGUIManager.h"

void zdReplaceGUICamera::Describe(engine::TypeBuilder<zdReplaceGUICamera>& type) {
    type.Field("mainCamera", &zdReplaceGUICamera::mainCamera);
}

void zdReplaceGUICamera::OnEnabled() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    zdGUIManager* manager = GetObject().Find<zdGUIManager>();
    if (!manager) {
        engine::Log::Error("This script should be attached to a zdGUIManager instance");
        SetSwitchedOn(false);
        return;
    }
    mainCamera->SetLayers({mainCamera->Layers().bits | engine::LayerMask::Of({GetObject().GetLayer()}).bits});
    manager->SetOverrideCamera(true);
    manager->SetRenderCamera(mainCamera.Get());
}

void RuntimePixelPerfect::Describe(engine::TypeBuilder<RuntimePixelPerfect>& type) {
    type.Field("PixelPerfectInEditor", &RuntimePixelPerfect::PixelPerfectInEditor)
        .Field("PixelPerfectAtRuntime", &RuntimePixelPerfect::PixelPerfectAtRuntime);
}

void RuntimePixelPerfect::OnCreated() {
    zdGUIManager* manager = GetObject().Find<zdGUIManager>();
    if (!manager) throw std::runtime_error("zdGUIManager instance not found");
    manager->SetPixelPerfectMode(PixelPerfectAtRuntime);
}

void PlatformVisibility::Describe(engine::TypeBuilder<PlatformVisibility>& type) {
    type.Field("HideOnWeb", &PlatformVisibility::HideOnWeb)
        .Field("HideOnMobile", &PlatformVisibility::HideOnMobile)
        .Field("HideInEditor", &PlatformVisibility::HideInEditor);
}

void PlatformVisibility::OnFirstActivation() {
    zdControl* control = GetObject().Find<zdControl>();
    if (control && HideOnMobile) control->Hide();
}

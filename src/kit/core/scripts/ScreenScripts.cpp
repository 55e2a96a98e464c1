/*
 * Components that look up a manager, control or label on their own object when they start, and
 * then configure it or write to it. The first three act once per hook call. The two counters also
 * run each frame, gathering figures and rewriting their label only when an interval has passed.
 */
#include "kit/core/scripts/ScreenScripts.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "kit/controls/zdLabel.h"
#include "kit/core/zdGUIManager.h"

void zdReplaceGUICamera::Describe(engine::TypeBuilder<zdReplaceGUICamera>& type) {
    type.Field("mainCamera", &zdReplaceGUICamera::mainCamera);
}

void zdReplaceGUICamera::OnEnabled() {
    // A camera set in the scene is kept; the main one only fills a gap.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    zdGUIManager* manager = GetObject().Find<zdGUIManager>();
    if (!manager) {
        engine::Log::Error("This script should be attached to a zdGUIManager instance");
        SetSwitchedOn(false);
        return;
    }
    // Adds this object's layer to those the camera already draws, so that it keeps its own scene
    // and gains the controls.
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

void DebugRenderInfo::Describe(engine::TypeBuilder<DebugRenderInfo>& type) {
    type.Field("interval", &DebugRenderInfo::interval);
}

void DebugRenderInfo::OnFirstActivation() {
    info = GetObject().Find<zdLabel>();
    if (!info) {
        // Has to come before the throw, which ends the method.
        SetSwitchedOn(false);
        throw std::runtime_error("No Label component found");
    }
    info->SetText("");
}

void DebugRenderInfo::OnFrame() {
    if (!info) return;
    // Looked up again each frame until a manager turns up; until then both totals read 0.
    if (!view) view = info->GetManager();
    ++frameCount;
    const float now = engine::Clock::RealTime();
    const float elapsed = now - lastUpdate;
    // The second test matters for an interval of 0, where two frames at the same clock reading
    // would divide by zero below.
    if (elapsed < interval || elapsed <= 0) return;
    lastUpdate = now;

    constexpr double BYTES_PER_MEGABYTE = 1048576;
    const std::string text =
        fmt::format("Screen : {}x{}, DrawCalls: {}, Triangles: {}, Mem: {:.0f}MB, FPS: {:.0f}", engine::Screen::Width(),
                    engine::Screen::Height(), view ? view->TotalDrawCalls() : 0, view ? view->TotalTriangles() : 0,
                    static_cast<double>(engine::Device::ResidentBytes()) / BYTES_PER_MEGABYTE, frameCount / elapsed);
    info->SetText(std::string(engine::Trim(text)));
    // The count covers just one interval: 30 frames in 0.5 seconds give 60.
    frameCount = 0;
}

void zdFPSCounter::Describe(engine::TypeBuilder<zdFPSCounter>& type) {
    type.Field("updateInterval", &zdFPSCounter::updateInterval);
}

void zdFPSCounter::OnFirstActivation() {
    label = GetObject().Find<zdLabel>();
    if (!label) {
        // The component stays switched on, and OnFrame returns early for want of a label.
        engine::Log::Error("FPS Counter needs a Label component!");
        return;
    }
    timeleft = updateInterval;
    label->SetText("");
}

void zdFPSCounter::OnFrame() {
    const float frameTime = engine::Clock::FrameTime();
    // A paused game has frames of no length, which have no rate.
    if (!label || frameTime <= 0) return;
    // Counts down in game time, so at half speed an interval of 0.5 lasts a real second.
    timeleft -= frameTime;
    // Dividing the time scale by the scaled frame time gives the real rate: at half speed a real
    // 0.02 seconds counts as 0.01, and 0.5 / 0.01 is 50.
    accum += engine::Clock::TimeScale() / frameTime;
    ++frames;
    if (timeleft > 0) return;

    // The mean of the frames' rates, not frames over time: frames of 0.01 and 0.03 seconds give
    // about 67, not 50. At least one frame has been counted by now.
    const float fps = accum / static_cast<float>(frames);
    label->SetText(fmt::format("{:.0f} FPS", fps));
    // Chosen from the unrounded rate, so 29.7 reads "30 FPS" and is still yellow.
    const engine::Color32 shade = fps < 10   ? engine::Color32{255, 0, 0}
                                  : fps < 30 ? engine::Color32{255, 235, 4}
                                             : engine::Color32{0, 255, 0};
    label->SetColor({shade.r, shade.g, shade.b, label->Color().a});
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

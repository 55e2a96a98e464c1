/*
 * Reacts to each loaded scene by first finding its cameras and then choosing a profile for the
 * resolution in the settings. The chosen profile stays in _selectedAspectRatio, where ResizeRatio
 * and the pointer correction draw on it. Separately, the display's sizes are filtered once at
 * creation into the list that Resolutions returns.
 */
#include "data/screen/ResolutionHandler.h"

#include "data/options/Settings.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

// Wide enough for 16:9, about 1.778, to match the 1.77 in Is169, and narrow enough to keep 1.5 and
// 1.6 apart.
constexpr float SHAPE_TOLERANCE = 0.04f;
constexpr char INTERFACE_CAMERA_TAG[] = "UICamera";

engine::Camera* FindInterfaceCamera() {
    const engine::Object* tagged = engine::Scene::FindTagged(INTERFACE_CAMERA_TAG);
    return tagged ? tagged->Find<engine::Camera>() : nullptr;
}

}  // namespace

void ResolutionHandler::Describe(engine::TypeBuilder<ResolutionHandler>& type) {
    type.Field("_nativeWidth", &ResolutionHandler::_nativeWidth)
        .Field("_nativeHeight", &ResolutionHandler::_nativeHeight)
        .Field("_aspectRatios", &ResolutionHandler::_aspectRatios)
        .Property("SelectedAspectRatio", &ResolutionHandler::SelectedAspectRatio)
        .Property("ResizeRatio", &ResolutionHandler::ResizeRatio)
        .Property("Resolutions", &ResolutionHandler::Resolutions)
        .Property("AdjustedMousePosition", &ResolutionHandler::AdjustedMousePosition)
        .Method("HandleResolution", &ResolutionHandler::HandleResolution)
        .Method("UpdateCamera", &ResolutionHandler::UpdateCamera);
}

bool ResolutionHandler::Approximately(float a, float b) {
    return std::abs(a - b) < SHAPE_TOLERANCE;
}

void ResolutionHandler::OnCreated() {
    GetObject().KeepAcrossScenes();
    // ResizeRatio divides by this, so it has to follow any change of the native size; 1920 by 1080
    // gives about 1.778.
    _nativeAspectRatio = _nativeWidth / _nativeHeight;
    LoadResolutions();
}

void ResolutionHandler::OnEnabled() {
    engine::Scene::Loaded().Add(this, &ResolutionHandler::OnSceneLoaded);
}

void ResolutionHandler::OnDisabled() {
    engine::Scene::Loaded().RemoveAll(this);
}

void ResolutionHandler::OnSceneLoaded() {
    // Has to run first, because HandleResolution sizes the camera that is stored here.
    UpdateCamera();
    HandleResolution();
}

void ResolutionHandler::UpdateCamera() {
    engine::Camera* main = engine::Camera::Main();
    // An orthographic main camera serves as the 2D camera and there is no 3D one. Otherwise the
    // main camera, if any, is the 3D one and the 2D camera is looked up by tag.
    const bool isFlat = main && main->IsOrthographic();
    _2dCamera = isFlat ? main : FindInterfaceCamera();
    _3dCamera = isFlat ? nullptr : main;
}

void ResolutionHandler::HandleResolution() {
    FindResolution(Settings::ResX(), Settings::ResY(), _selectedAspectRatio);

    engine::Camera* camera = _2dCamera.Get();
    // This method can also be called on its own, when the stored camera may be gone or no longer
    // orthographic. The tagged camera then steps in; if there is none, the stored one is still
    // used.
    if (!camera || !camera->IsOrthographic()) {
        if (engine::Camera* tagged = FindInterfaceCamera()) camera = tagged;
    }
    if (!camera) return;
    camera->SetOrthographicSize(_selectedAspectRatio.LocalResolutionFactor());

    const engine::Vec2 screen(Settings::ResX(), Settings::ResY());
    // The height left over once the native picture is scaled to the screen's width. At 1920 by
    // 1200 with a native 1920 by 1080 it is 1200 - 1080 = 120, and at 1280 by 720 it is 0, so the
    // pointer needs no correction.
    const float extraHeight = screen.y - screen.x / _nativeWidth * _nativeHeight;
    // The minus sign here and the subtraction in AdjustedMousePosition cancel out, so the cursor
    // offset is in effect added to the pointer.
    _adjustedMousePositionFactor = -_selectedAspectRatio.CursorOffset() * engine::Vec2(extraHeight, extraHeight / 2);
}

engine::Vec2 ResolutionHandler::AdjustedMousePosition() const {
    const float size = _2dCamera ? _2dCamera->OrthographicSize() : 1;
    return engine::Input::PointerPosition() * size - _adjustedMousePositionFactor;
}

bool ResolutionHandler::FindResolution(int width, int height) const {
    return std::ranges::any_of(_aspectRatios, [=](const SResolutionAspectRatio& profile) {
        return profile.Enabled() && profile.FindResolution(static_cast<float>(width), static_cast<float>(height));
    });
}

bool ResolutionHandler::FindResolution(int width, int height, SResolutionAspectRatio& profile) const {
    // Both sides are cast first, since whole-number division would turn 1920 / 1080 into 1.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    profile = SResolutionAspectRatio::EMPTY;
    float nearest = engine::UNLIMITED;
    for (const SResolutionAspectRatio& candidate : _aspectRatios) {
        const float distance = std::abs(candidate.AspectRatio() - ratio);
        // The strict comparison keeps the earlier profile on a tie. For a screen of 1.6 and
        // profiles of 1.5 and 1.78, the distances are 0.1 and 0.18, so 1.5 is picked.
        if (candidate.Enabled() && distance < nearest) {
            nearest = distance;
            profile = candidate;
        }
    }
    return profile.Enabled();
}

void ResolutionHandler::LoadResolutions() {
    // Emptied first, so that a repeated call does not list sizes twice.
    _availableResolutions.clear();
    for (const glm::ivec2& size : engine::Screen::Resolutions()) {
        if (FindResolution(size.x, size.y)) _availableResolutions.emplace_back(size);
    }
}

/*
 * Animates dropdown lists through routines that run across frames, answers button clicks, turns
 * world positions into places on a radar, and tilts a window by where it stands on the screen. The
 * radar works as a pair: an enabled marker component has the radar copy its templates, the radar
 * moves those copies in each late frame, and disabling the marker destroys them. The other
 * behaviours share no state with it or with each other.
 */
#include "kit/animation/behaviours/zdKitBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdGUIManager.h"

namespace {

constexpr float FOLDED_HEIGHT = 20;  // pixels
constexpr float MOST_TILT = 20;      // degrees

}  // namespace

void AnimatePopup::Describe(engine::TypeBuilder<AnimatePopup>& type) {
    type.Method("OnDropdownOpen", &AnimatePopup::OnDropdownOpen)
        .Method("OnDropdownClose", &AnimatePopup::OnDropdownClose);
}

void AnimatePopup::OnDropdownOpen(zdControl&, zdControl& popup) {
    // A list that is opened while another is still the target replaces it at once; the same list
    // opened again is left alive.
    if (zdControl* previous = target.Get(); previous && previous != &popup) previous->GetObject().Destroy();
    target = &popup;
    StartRoutine(Open(&popup));
}

void AnimatePopup::OnDropdownClose(zdControl&, zdControl& popup) {
    StartRoutine(Close(&popup));
}

engine::Routine AnimatePopup::Open(engine::Ref<zdControl> popup) {
    const float fullHeight = popup->Height();
    float t = 0;
    // The list may go with its dropdown at any frame: then there is nothing left to animate.
    while (popup && target == popup && t < ANIMATION_LENGTH) {
        // A list 200 high is 80 high a third of the way: 20 + 180 / 3. Reaching ANIMATION_LENGTH
        // ends the loop, so f stays below 1 and the lines after the loop set the final values.
        const float f = t / ANIMATION_LENGTH;
        popup->SetOpacity(f);
        popup->SetHeight(std::lerp(FOLDED_HEIGHT, fullHeight, f));
        co_await engine::NextFrame();
        t = std::min(t + engine::Clock::FrameTime(), ANIMATION_LENGTH);
    }
    // The list may have gone during a wait, so it is checked after each one.
    if (!popup) co_return;
    popup->SetOpacity(1);
    popup->SetHeight(fullHeight);
    co_await engine::NextFrame();
    if (popup) popup->Invalidate();
}

engine::Routine AnimatePopup::Close(engine::Ref<zdControl> popup) {
    const float fullHeight = popup->Height();
    float t = 0;
    while (popup && target == popup && t < ANIMATION_LENGTH) {
        const float f = t / ANIMATION_LENGTH;
        popup->SetOpacity(1 - f);
        popup->SetHeight(std::lerp(fullHeight, FOLDED_HEIGHT, f));
        co_await engine::NextFrame();
        t = std::min(t + engine::Clock::FrameTime(), ANIMATION_LENGTH);
    }
    // Cleared only while it still names this list, so that a list opened meanwhile keeps
    // animating.
    if (target == popup) target = nullptr;
    if (popup) popup->GetObject().Destroy();
}

void zdLoadLevelByName::Describe(engine::TypeBuilder<zdLoadLevelByName>& type) {
    type.Field("LevelName", &zdLoadLevelByName::LevelName).Method("OnClick", &zdLoadLevelByName::OnClick);
}

void zdLoadLevelByName::OnClick() {
    if (!LevelName.empty()) engine::Scene::Load(LevelName);
}

void zdQuitOnClick::Describe(engine::TypeBuilder<zdQuitOnClick>& type) {
    type.Method("OnClick", &zdQuitOnClick::OnClick);
}

void zdQuitOnClick::OnClick() {
    engine::World::RequestQuit();
}

void zdRadarMain::Describe(engine::TypeBuilder<zdRadarMain>& type) {
    type.Field("target", &zdRadarMain::target)
        .Field("maxDetectDistance", &zdRadarMain::maxDetectDistance)
        .Field("radarRadius", &zdRadarMain::radarRadius)
        .Field("markerTypes", &zdRadarMain::markerTypes)
        .Method("AddMarker", &zdRadarMain::AddMarker)
        .Method("RemoveMarker", &zdRadarMain::RemoveMarker);
}

zdControl* zdRadarMain::Control() {
    if (!control) control = GetObject().Find<zdControl>();
    return control.Get();
}

void zdRadarMain::OnFirstActivation() {
    zdControl* own = Control();
    if (!own) {
        engine::Log::Error("Host control not found [{}]", engine::Whereabouts(*this));
        SetSwitchedOn(false);
        return;
    }
    // Markers get positions relative to this control's transform, so its pivot has to be the
    // middle for them to spread around it.
    own->SetPivot(zdPivotPoint::MiddleCenter);
    for (const auto& type : markerTypes) {
        if (type) type->Hide();
    }
}

zdControl* zdRadarMain::MakeMarker(const std::string& type) {
    zdControl* own = Control();
    const auto found = std::ranges::find_if(markerTypes, [&](const engine::Ref<zdControl>& marker) {
        return marker && marker->GetObject().Name() == type;
    });
    if (!own || found == markerTypes.end()) {
        engine::Log::Error("Marker type not found: {}", type);
        return nullptr;
    }
    zdControl& marker = engine::CopyOf(**found, &own->GetObject());
    // The copy has to be shown, since OnFirstActivation hides the templates.
    marker.Show();
    return &marker;
}

void zdRadarMain::AddMarker(zdRadarMarker& item) {
    if (item.markerType.empty()) return;
    zdControl* marker = MakeMarker(item.markerType);
    if (!marker) return;
    item.marker = marker;
    // The second marker is optional: when it is missing, OnLateFrame just hides the first one out
    // of range.
    if (!item.outOfRangeType.empty()) item.outOfRangeMarker = MakeMarker(item.outOfRangeType);
    markers.emplace_back(&item);
}

void zdRadarMain::RemoveMarker(zdRadarMarker& item) {
    const auto found = std::ranges::find(markers, &item);
    // A marker that was never added, for want of a type or template, is not found here and leaves
    // nothing to destroy.
    if (found == markers.end()) return;
    markers.erase(found);
    for (zdControl* marker : {item.marker.Get(), item.outOfRangeMarker.Get()}) {
        if (marker) marker->GetObject().Destroy();
    }
    item.marker = item.outOfRangeMarker = nullptr;
}

void zdRadarMain::OnLateFrame() {
    zdControl* own = Control();
    if (!own || !target) return;
    std::erase_if(markers, [](const engine::Ref<zdRadarMarker>& item) { return !item; });
    const engine::Transform& center = target->GetTransform();
    const engine::Vec3 t = center.Position();
    for (const auto& item : markers) {
        zdControl* marker = item->marker.Get();
        zdControl* outside = item->outOfRangeMarker.Get();
        if (!marker) continue;
        const engine::Vec3 m = item->GetTransform().Position();
        // With no heading, an object straight ahead on +z gives 90, the top of the radar, and one
        // on +x gives 0, its right side. A heading of 90 adds 90 and brings the object on +x to
        // the top.
        const float angle = glm::degrees(std::atan2(t.x - m.x, -(t.z - m.z))) + 90 + center.Angles().y;
        // Height counts here though not in the angle: an object 30 ahead and 40 up is drawn 50
        // away.
        const float distance = glm::distance(t, m);
        if (distance > maxDetectDistance) {
            marker->Hide();
            if (outside) {
                outside->Show();
                outside->GetTransform().SetPosition(own->GetTransform().Position());
                // The angle counts from the right, but the marker is turned from the top: 90 gives
                // no turn, so the template has to point up.
                outside->GetTransform().SetLocalRotation(engine::FromEuler({0, 0, angle - 90}));
            }
            continue;
        }
        if (outside) outside->Hide();
        // Pixels per world unit, then converted for the transform: radius 80 and range 200 put an
        // object 50 away 20 pixels from the middle.
        const float scale = static_cast<float>(radarRadius) / maxDetectDistance * own->PixelsToUnits();
        const float radians = glm::radians(angle);
        // The pivot first, for a change of pivot moves the control.
        marker->SetPivot(zdPivotPoint::MiddleCenter);
        marker->GetTransform().SetLocalPosition(
            {distance * std::cos(radians) * scale, distance * std::sin(radians) * scale, 0});
        marker->Show();
    }
}

void zdRadarMarker::Describe(engine::TypeBuilder<zdRadarMarker>& type) {
    type.Field("radar", &zdRadarMarker::radar)
        .Field("markerType", &zdRadarMarker::markerType)
        .Field("outOfRangeType", &zdRadarMarker::outOfRangeType);
}

void zdRadarMarker::OnEnabled() {
    if (markerType.empty()) return;
    // The radar found is kept, so OnDisabled takes the marker off the same one.
    if (!radar) radar = engine::Scene::Find<zdRadarMain>();
    if (!radar) {
        engine::Log::Warning("No radar found [{}]", engine::Whereabouts(*this));
        return;
    }
    radar->AddMarker(*this);
}

void zdRadarMarker::OnDisabled() {
    if (radar) radar->RemoveMarker(*this);
}

void zdWindowTilt::Describe(engine::TypeBuilder<zdWindowTilt>&) {}

void zdWindowTilt::OnFirstActivation() {
    control = GetObject().Find<zdControl>();
    if (!control) SetSwitchedOn(false);
}

void zdWindowTilt::OnFrame() {
    zdControl* own = control.Get();
    zdGUIManager* manager = own ? own->GetManager() : nullptr;
    engine::Camera* camera = manager ? manager->RenderCamera() : nullptr;
    if (!camera) return;
    const float x = camera->WorldToViewport(own->GetCenter()).x;
    // The viewport runs from 0 to 1 across: 0.5 gives no tilt, 0.75 gives 10 degrees, and 0 gives
    // -20.
    own->GetTransform().SetLocalRotation(engine::FromEuler({0, (x * 2 - 1) * MOST_TILT, 0}));
}

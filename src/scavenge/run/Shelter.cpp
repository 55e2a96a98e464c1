#include "scavenge/run/Shelter.h"

#include "data/GlobalTools.h"
#include "engine/animation/Tween.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/props/Effector.h"

using namespace engine;

void Shelter::Describe(TypeBuilder<Shelter>& type) {
    type.Field("_hatch", &Shelter::_hatch)
        .Field("_guiderLoopTime", &Shelter::_guiderLoopTime)
        .Field("_guiderScaleDelta", &Shelter::_guiderScaleDelta)
        .Field("_rangeMarkerPositioner", &Shelter::_rangeMarkerPositioner)
        .Field("_rangeMarkerTemplate", &Shelter::_rangeMarkerTemplate)
        .Field("_rangeMarkerFlashTime", &Shelter::_rangeMarkerFlashTime)
        .Field("_rangeMarkerFlashColorLow", &Shelter::_rangeMarkerFlashColorLow)
        .Field("_rangeMarkerFlashColorHigh", &Shelter::_rangeMarkerFlashColorHigh)
        .Field("effector", &Shelter::effector)
        .Field("_swingFactor", &Shelter::_swingFactor)
        .Method("OpenHatch", &Shelter::OpenHatch)
        .Method("Flash", &Shelter::Flash)
        .Method("ShowRange", &Shelter::ShowRange)
        .Method("ShowGuider", &Shelter::ShowGuider)
        .Method("OnRangeUpdated", &Shelter::OnRangeUpdated);
}

void Shelter::OnFirstActivation() {
    if (_rangeMarkerPositioner && _rangeMarkerTemplate) {
        const Transform& place = _rangeMarkerPositioner->GetTransform();
        Object& marker =
            _rangeMarkerTemplate->Copy(place.Position(), place.Rotation(), _rangeMarkerPositioner->Parent());
        _rangeMarker = &marker.GetTransform();
        _rangeMarkerPositioner->Destroy();
    }
    if (Camera* camera = Camera::Main()) _playerTransform = &camera->GetTransform();
}

void Shelter::OnFrame() {
    if (!_guider || !_guider->IsActiveInScene() || !_guiderTransform) return;
    if (!_playerTransform) {
        Camera* camera = Camera::Main();
        if (!camera) return;
        _playerTransform = &camera->GetTransform();
    }
    const Vec3 away = _guiderTransform->Position() - _playerTransform->Position();
    if (glm::length(away) > 0) _guiderTransform->SetRotation(Facing(away));
}

void Shelter::OpenHatch(bool open, float time) {
    if (!_hatch) return;
    Tween::RotateBy(_hatch->GetObject(), {open ? -_swingFactor : _swingFactor, 0, 0}, {.seconds = time});
}

void Shelter::Flash() {
    if (_guider) {
        ShowGuider(true);
        Tween::GrowBy(*_guider, _guiderScaleDelta,
                      {.seconds = _guiderLoopTime, .ease = Ease::Spring, .repeat = Repeat::PingPong});
    }
    if (_rangeMarker) {
        Tween::Blend(GetObject(), _rangeMarkerFlashColorLow, _rangeMarkerFlashColorHigh,
                     {.seconds = _rangeMarkerFlashTime, .ease = Ease::Linear, .repeat = Repeat::PingPong},
                     "OnRangeUpdated");
    }
}

void Shelter::ShowRange(bool show) {
    if (!_rangeMarker) return;
    SetRangeColor(show ? _rangeMarkerFlashColorHigh : _rangeMarkerFlashColorLow);
    if (!show) Tween::StopAll(GetObject());
}

void Shelter::SetGuider() {
    Object* pointer = Scene::Find("pointer");
    _guider = pointer;
    _guiderTransform = pointer ? &pointer->GetTransform() : nullptr;
    ShowGuider(false);
}

void Shelter::ShowGuider(bool show) {
    if (_guider) _guider->SetActive(show);
}

Effector* Shelter::GetEffector() {
    if (!effector) effector = GetObject().Find<Effector>();
    return effector.Get();
}

void Shelter::OnRangeUpdated(Color color) {
    SetRangeColor(color);
}

void Shelter::SetRangeColor(Color color) {
    if (!_rangeMarker) return;
    auto* renderer = _rangeMarker->GetObject().FindBelow<MeshRenderer>(Search::IncludeInactive);
    if (renderer && !renderer->Materials().empty()) renderer->OwnMaterial(0).SetColor(color);
}

Shelter* GlobalTools::GetShelter() {
    const Object* hatch = Scene::FindTagged("Exit");
    return hatch ? hatch->Find<Shelter>() : nullptr;
}

#include "scavenge/tutorial/Marker.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using namespace engine;

void Marker::Describe(TypeBuilder<Marker>& type) {
    type.Event("OnEnter", &Marker::OnEnter)
        .Field("_markerVisual", &Marker::_markerVisual)
        .Field("_animations", &Marker::_animations)
        .Field("_scaleTime", &Marker::_scaleTime)
        .Field("_rotationTime", &Marker::_rotationTime)
        .Field("_showTime", &Marker::_showTime)
        .Field("_rotation", &Marker::_rotation)
        .Field("_nominalScale", &Marker::_nominalScale)
        .Field("_scale", &Marker::_scale)
        .Field("_userLayers", &Marker::_userLayers)
        .Property("CurrentUser", &Marker::CurrentUser)
        .Method("Show", &Marker::Show)
        .Method("Animate", &Marker::Animate);
}

void Marker::OnFirstActivation() {
    for (Collider* collider : GetObject().FindAll<Collider>()) {
        if (!collider->IsTrigger()) continue;
        collider->Entered.Add(this, &Marker::OnEntered);
        collider->Exited.Add(this, &Marker::OnExited);
    }
}

void Marker::Show(bool show) {
    if (!_markerVisual) return;
    Tween::StopAll(*_markerVisual);
    Tween::ScaleTo(*_markerVisual, show ? _nominalScale : Vec3(0), {_showTime, Ease::InOutSine, Repeat::Never});
}

void Marker::Animate() {
    if (!_markerVisual) return;
    Tween::StopAll(*_markerVisual);
    for (const EMarkerAnimation animation : _animations) {
        switch (animation) {
            case EMarkerAnimation::PULSE:
                Tween::ScaleBy(*_markerVisual, _scale, {_scaleTime, Ease::InOutSine, Repeat::PingPong});
                break;
            case EMarkerAnimation::ROTATION:
                Tween::RotateBy(*_markerVisual, _rotation, {_rotationTime, Ease::Linear, Repeat::Loop});
                break;
            case EMarkerAnimation::NONE: break;
        }
    }
}

void Marker::OnEntered(Collider& other) {
    Object& user = other.GetObject();
    if (!_userLayers.Contains(user.GetLayer())) return;
    OnEnter.Raise(user, *this);
    _currentUser = &user;
}

void Marker::OnExited(Collider& other) {
    if (_currentUser.Get() == &other.GetObject()) _currentUser = nullptr;
}

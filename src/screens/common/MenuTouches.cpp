/*
 * Holds small components that work independently of each other. TextColor turns pointer events
 * into a caption colour through TakeColor, RotateElemet acts once on its body at first activation,
 * and InvokeEventWhenTweenIsPlaying waits for a call to Invoke and checks its tween before it
 * raises Trigger.
 */
#include "screens/common/MenuTouches.h"

#include "engine/physics/RigidBody.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/UiControl.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void TextColor::Describe(TypeBuilder<TextColor>& type) {
    type.Field("_text", &TextColor::_text).Field("_button", &TextColor::_button);
}

void TextColor::OnPointerDown(const PointerEvent&) {
    TakeColor(true);
}

void TextColor::OnPointerUp(const PointerEvent&) {
    TakeColor(false);
}

// Sliding off the button counts as a release, so the caption does not wait for the pointer to come
// up.
void TextColor::OnPointerExit(const PointerEvent&) {
    TakeColor(false);
}

void TextColor::TakeColor(bool pressed) {
    if (!_text || !_button || !_button->IsInteractable()) return;
    _text->SetColor(pressed ? _button->PressedColor() : _button->NormalColor());
}

void RotateElemet::Describe(TypeBuilder<RotateElemet>& type) {
    type.Field("Speed", &RotateElemet::Speed);
}

void RotateElemet::OnFirstActivation() {
    _body = GetObject().Find<RigidBody>();
    if (!_body) return;
    // Rotation is allowed before the torque is added, so that the body is free to turn when it
    // comes.
    _body->SetCanRotate(true);
    _body->AddTorque(Speed);
}

void InvokeEventWhenTweenIsPlaying::Describe(TypeBuilder<InvokeEventWhenTweenIsPlaying>& type) {
    type.Field("Tween", &InvokeEventWhenTweenIsPlaying::Tween)
        .Event("Trigger", &InvokeEventWhenTweenIsPlaying::Trigger)
        .Method("Invoke", &InvokeEventWhenTweenIsPlaying::Invoke);
}

void InvokeEventWhenTweenIsPlaying::Invoke() {
    if (Tween && Tween->IsPlaying()) Trigger.Raise(*this);
}

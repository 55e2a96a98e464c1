/*
 * Looks up the camera on each call and hands it the gamma, so a changed field takes effect at the
 * next late frame.
 */
#include "data/screen/GammaCorrectionEffect.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

void GammaCorrectionEffect::Describe(engine::TypeBuilder<GammaCorrectionEffect>& type) {
    type.Field("gamma", &GammaCorrectionEffect::gamma);
}

void GammaCorrectionEffect::Apply(float value) const {
    if (auto* camera = GetObject().Find<engine::Camera>()) camera->SetGamma(value);
}

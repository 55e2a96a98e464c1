/*
 * Turns a radius from 0 to 1 into the size of the hole in the image, by way of one material
 * property. SetRadius stores the value, has Prepare supply whatever is lacking, then updates the
 * material and the input switch. The running flag lives in a shared service rather than in the
 * component, so it can be read when no fader exists.
 */
#include "screens/loading/CircleFader.h"

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "screens/loading/Loading.h"

using namespace engine;

namespace {

constexpr float RIM_HARDNESS = 100;

struct Transition {
    bool isRunning = false;
};

}  // namespace

void CircleFader::Describe(TypeBuilder<CircleFader>& type) {
    type.Field("circleFaderMaterialShader", &CircleFader::circleFaderMaterialShader)
        .Field("_radiusPropertyName", &CircleFader::_radiusPropertyName)
        .Field("_image", &CircleFader::_image)
        .Field("_eventSystem", &CircleFader::_eventSystem)
        .Property("Radius", &CircleFader::Radius)
        .Property("IsFadeOut", &CircleFader::IsFadeOut);
}

bool CircleFader::IsActive() {
    return Service<Transition>().isRunning;
}

void CircleFader::SetIsActive(bool active) {
    Service<Transition>().isRunning = active;
}

void CircleFader::OnCreated() {
    if (Loading::Loader()) Loading::Loader()->SetCircleFader(this);
    _image->SetKeepsAspect(true);
    SetIsActive(false);
}

void CircleFader::OnFirstActivation() {
    Prepare();
}

void CircleFader::SetRadius(float radius) {
    _currentRadius = radius;
    Prepare();
    circleFaderMaterial->SetFloat(_radiusPropertyName, radius);
    // A fade's last step can stop short, say at 0.98, which leaves input off; the exact 1 that
    // follows turns it on.
    if (_eventSystem) _eventSystem->SetSwitchedOn(radius >= 1);
}

void CircleFader::SetCircleFaderActive(bool active) {
    _image->SetSwitchedOn(active);
}

// SetRadius may come before the first activation, so both call this. The material is built once,
// while the dispatcher is looked up again until one is found.
void CircleFader::Prepare() {
    if (!_eventSystem) _eventSystem = Scene::Find<UiDispatcher>();
    if (circleFaderMaterial) return;
    circleFaderMaterial = std::make_shared<Material>(circleFaderMaterialShader);
    circleFaderMaterial->SetFloat("_Shape", RIM_HARDNESS);
    _image->SetMaterial(circleFaderMaterial);
}

#include "scavenge/run/Spawner.h"

#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using namespace engine;

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("_template", &Spawner::_template)
        .Field("_selfRemoval", &Spawner::_selfRemoval)
        .Field("_randomRotation", &Spawner::_randomRotation)
        .Property("Template", &Spawner::Template, &Spawner::SetTemplate);
}

bool Spawner::Spawn(const Object* templ) {
    if (!_template) return false;
    const Transform& place = GetTransform();
    Vec3 angles = place.Angles();
    for (int axis = 0; axis < 3; ++axis) angles[axis] += Random::Float(0, _randomRotation[axis]);
    const Object& source = templ ? *templ : *_template;
    source.Copy(place.Position(), FromEuler(angles));
    return true;
}

void Spawner::OnFrame() {
    if (!_selfRemoval) return;
    _selfRemoval = false;
    GetObject().Destroy();
}

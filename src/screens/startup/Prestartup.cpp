/*
 * Offers `Load` to the scene's wiring by name; calling it opens the "startup" scene.
 */
#include "screens/startup/Prestartup.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"

void Prestartup::Describe(engine::TypeBuilder<Prestartup>& type) {
    type.Method("Load", &Prestartup::Load);
}

void Prestartup::Load() {
    engine::Scene::Load("startup");
}

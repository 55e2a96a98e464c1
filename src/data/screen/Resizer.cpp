/*
 * Multiplies the object's local scale by the handler's resize ratio, axis by axis, and removes
 * itself.
 */
#include "data/screen/Resizer.h"

#include "data/screen/ResolutionHandler.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"

void Resizer::Describe(engine::TypeBuilder<Resizer>& type) {
    type.Field("_disableWidth", &Resizer::_disableWidth)
        .Field("_disableHeight", &Resizer::_disableHeight)
        .Field("_disableDepth", &Resizer::_disableDepth);
}

void Resizer::OnFirstActivation() {
    // Comes before the early return, so the component goes away whether or not a handler is found.
    Destroy();
    const auto* handler = engine::Scene::Find<ResolutionHandler>();
    if (!handler) return;

    const float ratio = handler->ResizeRatio();
    // A disabled axis gets factor 1 and keeps its size. For a selected ratio of 1.6 and a native
    // one of 1.778, the other axes shrink to about 0.9.
    const engine::Vec3 factors(_disableWidth ? 1 : ratio, _disableHeight ? 1 : ratio, _disableDepth ? 1 : ratio);
    GetTransform().SetLocalScale(GetTransform().LocalScale() * factors);
}

/*
 * Registers a drawable with the renderer while it is enabled, and turns changes of visibility into
 * events.
 */
#include "engine/render/Drawable.h"

#include <utility>

#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"

namespace engine {

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Property("IsVisible", &Drawable::IsVisible)
        .Event("BecameVisible", &Drawable::BecameVisible)
        .Event("BecameInvisible", &Drawable::BecameInvisible);
}

void Drawable::OnEnabled() {
    Service<Renderer>().Add(*this);
}

void Drawable::OnDisabled() {
    Service<Renderer>().Remove(*this);
    // Once removed, it is no longer visited by the renderer's report, so BecameInvisible has to be
    // raised here.
    SetIsVisible(false);
}

void Drawable::SetIsVisible(bool visible) {
    if (std::exchange(_isVisible, visible) == visible) return;
    (visible ? BecameVisible : BecameInvisible).Raise();
}

}  // namespace engine

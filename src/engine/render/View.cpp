/*
 * Lists a view with the renderer while it is enabled; the renderer keeps a plain pointer, so each
 * Add needs its Remove.
 */
#include "engine/render/View.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"

namespace engine {

void View::Describe(TypeBuilder<View>& type) {
    type.Field("depth", &View::_depth);
}

void View::OnEnabled() {
    Service<Renderer>().Add(*this);
}

void View::OnDisabled() {
    Service<Renderer>().Remove(*this);
}

}  // namespace engine

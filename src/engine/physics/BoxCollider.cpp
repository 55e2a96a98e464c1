/*
 * Gives a box its world size as half extents, and has it measured again after SetSize.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflection/Reflection.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkReshaped();
}

// A size of 2 at scale 3 gives 3; a negative size counts as positive.
Solid BoxCollider::Measure(Vec3 scale) const {
    return {.halfSize = glm::abs(_size) * scale / 2.0f};
}

}  // namespace engine

/*
 * Only the radius is set, which leaves the core a point. Scales of 1, 3 and 2 turn 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

Solid SphereCollider::Measure(Vec3 scale) const {
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine

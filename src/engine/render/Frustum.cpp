/*
 * Takes six inward planes from the rows of the view projection, from -w <= x, y, z <= w in clip
 * space, and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _sides[2 * axis] = rows[3] + rows[axis];
        _sides[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const Vec4& side : _sides) {
        // The corner that lies furthest inside.
        const float x = side.x > 0 ? bounds.max.x : bounds.min.x;
        const float y = side.y > 0 ? bounds.max.y : bounds.min.y;
        const float z = side.z > 0 ? bounds.max.z : bounds.min.z;
        // If even this corner is outside one plane, the whole box is.
        if (side.x * x + side.y * y + side.z * z + side.w < 0) return false;
    }
    return true;
}

}  // namespace engine

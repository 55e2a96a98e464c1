// The space that a camera sees, for leaving out what lies beyond it.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Never misses a box that is in view; may accept one that is just beyond a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _sides;  // planes that face inwards
};

}  // namespace engine

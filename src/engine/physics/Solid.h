// The space that a collider fills: a box, its core, grown all round by a radius.
// A box has no radius, a sphere's core is a point and a capsule's is a line.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

struct Solid {
    /// How far a round solid is from another, negative when they overlap, and the way that leads away from the other.
    struct Gap {
        float distance;
        Vec3 normal;
        Vec3 point;  // on the other's surface
    };

    Vec3 center{0};
    Quat rotation;
    Vec3 halfSize{0};
    float radius = 0;

    Bounds GetBounds() const;
    /// Where the ray enters; none when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
    /// Touching counts.
    bool Overlaps(const Solid& other) const;
    /// This one must be a sphere or a capsule.
    Gap GapTo(const Solid& other) const;

private:
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
    Vec3 NearestInCore(Vec3 point) const;
    /// Half the length of the core's shadow on an axis.
    float ReachAlong(Vec3 axis) const;
    bool CoreOverlaps(const Solid& other) const;
    Gap GapFromWithin(const Solid& other) const;
};

}  // namespace engine

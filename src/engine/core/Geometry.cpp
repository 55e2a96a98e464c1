/*
 * Builds planes and boxes and finds where rays meet them. Both Intersect methods measure in
 * lengths of the ray's direction and return nothing for a miss.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    // Chosen so that `point` has distance 0: through (0, 3, 0) facing up, the offset is -3.
    return {unit, -glm::dot(unit, point)};
}

Plane Plane::Through(Vec3 a, Vec3 b, Vec3 c) {
    // The edges are made unit first because a small control's cross product would pass for zero.
    return Through(a, glm::cross(Normalized(b - a), Normalized(c - a)));
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (Near(approach, 0)) return std::nullopt;
    // From height 5 straight down to a floor at 0, this is -5 / -1 = 5. A ray that starts on the
    // plane gets 0, which counts as no hit.
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Around(Vec3 center, Vec3 size) {
    const Vec3 half = glm::abs(size) / 2.0f;
    return {center - half, center + half};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 size(0);
    // Each column shows where an axis goes, and absolute values keep turned sides from cancelling
    // out. After a quarter turn about z, a size of (4, 2, 1) becomes (2, 4, 1).
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
    return Around(matrix * Vec4(Center(), 1), size);
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = -UNLIMITED;
    float leave = UNLIMITED;
    for (int axis = 0; axis < 3; ++axis) {
        // Handled apart because an origin exactly on a side would divide 0 by 0.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // The ray is inside the box only while it is between both sides on every axis, hence the
        // latest entry and the earliest exit.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine

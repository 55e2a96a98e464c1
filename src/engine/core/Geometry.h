// The flat and solid shapes that layout, picking and culling work with.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A rectangle from its corner of least x and y. Which way y points is up to its user.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The far edges are outside, so an empty rectangle holds nothing.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = UP;  // of length 1
    float offset = 0;  // the signed distance of the origin

    static Plane Through(Vec3 point, Vec3 normal);
    /// The normal faces whoever sees the three points run clockwise.
    static Plane Through(Vec3 a, Vec3 b, Vec3 c);

    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + offset; }
    bool IsInFront(Vec3 point) const { return SignedDistance(point) > 0; }

    /// How far along the ray the plane is; none when it is parallel or behind.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// A box whose sides follow the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size);

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point);
    /// Boxes that only touch overlap too.
    bool Overlaps(const Bounds& other) const;
    /// The smallest box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
    /// Where the ray enters, in lengths of its direction; none when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace engine

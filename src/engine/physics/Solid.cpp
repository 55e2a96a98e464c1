/*
 * Answers bounds, ray, overlap and gap queries for a turned box with a radius. Most of the work is
 * done on the core, whose nearest point comes from clamping in its own frame, and the radius is
 * taken off afterwards. Anything round is compared by distance, two plain boxes by looking for an
 * axis that separates them.
 */
#include "engine/physics/Solid.h"

#include <array>

namespace engine {
namespace {

constexpr float TOLERANCE = 1e-4f;  // units
constexpr int MAX_REFINEMENTS = 16;
constexpr int MAX_RAY_STEPS = 64;

std::array<Vec3, 3> AxesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {axes[0], axes[1], axes[2]};
}

}  // namespace

Bounds Solid::GetBounds() const {
    const auto [x, y, z] = AxesOf(rotation);
    // Each half size counts by how far its axis leans along the world's. Half sizes of 2, 1 and 0
    // turned 45 degrees about y, with radius 0.5, reach 1.41 + 0.5 = 1.91 along x.
    const Vec3 reach = glm::abs(x) * halfSize.x + glm::abs(y) * halfSize.y + glm::abs(z) * halfSize.z + radius;
    return {center - reach, center + reach};
}

std::optional<float> Solid::Intersect(const Ray& ray) const {
    if (radius == 0) {
        // Turning the ray keeps its length, so a distance found in the box's frame holds in the
        // world too.
        const Ray local{ToLocal(ray.origin), glm::conjugate(rotation) * ray.direction};
        return Bounds{-halfSize, halfSize}.Intersect(local);
    }
    // A convex solid lies wholly behind the plane that touches its nearest point, so the ray can skip to that plane.
    float travelled = 0;
    for (int step = 0; step < MAX_RAY_STEPS; ++step) {
        const Vec3 point = ray.At(travelled);
        const Vec3 towards = NearestInCore(point) - point;
        const float gap = glm::length(towards) - radius;
        // So small a gap before the first move means that the ray starts inside or on the surface,
        // which is no hit.
        if (gap < TOLERANCE) return step > 0 ? std::optional(travelled) : std::nullopt;
        const float closing = glm::dot(ray.direction, glm::normalize(towards));
        if (closing < TOLERANCE) break;
        // With a gap of 2 and a closing rate of 0.5 the ray can go 4 units before it meets the
        // plane.
        travelled += gap / closing;
    }
    return std::nullopt;
}

bool Solid::Overlaps(const Solid& other) const {
    if (radius > 0) return GapTo(other).distance <= 0;
    // GapTo has to be called on a round solid, so the two swap places when only the other is
    // round.
    if (other.radius > 0) return other.GapTo(*this).distance <= 0;
    return CoreOverlaps(other);
}

Solid::Gap Solid::GapTo(const Solid& other) const {
    // Going back and forth between two convex shapes closes in on their nearest points.
    Vec3 own = center;
    Vec3 theirs = other.NearestInCore(own);
    for (int i = 0; i < MAX_REFINEMENTS; ++i) {
        const Vec3 nearer = NearestInCore(theirs);
        if (glm::distance(nearer, own) < TOLERANCE) break;
        own = nearer;
        theirs = other.NearestInCore(own);
    }
    const float between = glm::distance(own, theirs);
    // Points that coincide give no direction to divide out.
    if (between < TOLERANCE) return GapFromWithin(other);
    const Vec3 normal = (own - theirs) / between;
    return {between - radius - other.radius, normal, theirs + normal * other.radius};
}

/// The cores meet, so the way out is through the other's nearest face.
Solid::Gap Solid::GapFromWithin(const Solid& other) const {
    Gap best{-UNLIMITED, UP, center};
    for (const Vec3& axis : AxesOf(other.rotation)) {
        const float offset = glm::dot(center - other.center, axis);
        // The largest of these negative distances is the shortest way out. A ball of radius 0.5
        // lying 0.8 along x in a box of half size 1 gets -0.7 there and -1.5 along y and z, so it
        // leaves along x.
        const float distance = std::abs(offset) - ReachAlong(axis) - other.ReachAlong(axis) - radius - other.radius;
        if (distance > best.distance) best = {distance, offset < 0 ? -axis : axis, center};
    }
    return best;
}

Vec3 Solid::NearestInCore(Vec3 point) const {
    return center + rotation * glm::clamp(ToLocal(point), -halfSize, halfSize);
}

float Solid::ReachAlong(Vec3 axis) const {
    return glm::dot(glm::abs(glm::conjugate(rotation) * axis), halfSize);
}

bool Solid::CoreOverlaps(const Solid& other) const {
    const auto separates = [&](Vec3 axis) {
        // The tolerance makes boxes that just touch count as overlapping.
        return std::abs(glm::dot(center - other.center, axis)) > ReachAlong(axis) + other.ReachAlong(axis) + TOLERANCE;
    };
    for (const Vec3& own : AxesOf(rotation)) {
        for (const Vec3& theirs : AxesOf(other.rotation)) {
            // Parallel axes have a zero cross product, which separates nothing and so does no
            // harm.
            if (separates(own) || separates(theirs) || separates(glm::cross(own, theirs))) return false;
        }
    }
    return true;
}

}  // namespace engine

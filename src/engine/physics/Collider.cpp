/*
 * Keeps a collider's shape and bounds in world space and answers rays against them. Both are
 * worked out on demand: WorldSolid and WorldBounds go through Refresh, which measures again only
 * when the transform's move count differs from the one it last saw. MarkReshaped clears that count
 * after a change of shape. Physics knows the collider from OnEnabled to OnDisabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::_center)
        .Field("trigger", &Collider::_isTrigger)
        .Field("stopsWalkersWithin", &Collider::_stopsWalkersWithin)
        .Event("Entered", &Collider::Entered)
        .Event("Exited", &Collider::Exited);
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    MarkReshaped();
}

const Solid& Collider::WorldSolid() const {
    Refresh();
    return _solid;
}

const Bounds& Collider::WorldBounds() const {
    Refresh();
    return _bounds;
}

void Collider::Refresh() const {
    const Transform& transform = GetTransform();
    if (_measuredAtMove == transform.MoveCount()) return;
    _solid = Measure(glm::abs(transform.WorldScale()));
    // Measure gives the size alone; the bounds come last because they depend on the place and
    // rotation filled in here.
    _solid.center = transform.PointToWorld(_center);
    _solid.rotation = transform.Rotation();
    _bounds = _solid.GetBounds();
    _measuredAtMove = transform.MoveCount();
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsLive()) return std::nullopt;
    const std::optional<float> distance = WorldSolid().Intersect(ray);
    // A hit at exactly maxDistance still counts.
    if (!distance || *distance > maxDistance) return std::nullopt;
    return RayHit{this, ray.At(*distance), *distance};
}

RigidBody* Collider::Body() const {
    return GetObject().FindAbove<RigidBody>();
}

void Collider::OnEnabled() {
    Service<Physics>().Add(*this);
}

void Collider::OnDisabled() {
    Service<Physics>().Remove(*this);
    _touching.clear();
}

}  // namespace engine

/*
 * Pushes are stored here, not applied: impulses and torques add up, while a new shove replaces the
 * one before. A body that is kinematic or not live ignores them.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("kinematic", &RigidBody::_isKinematic)
        .Field("gravity", &RigidBody::_usesGravity)
        .Field("canRotate", &RigidBody::_canRotate)
        .Field("asleep", &RigidBody::_startsAsleep)
        .Field("mass", &RigidBody::_mass)
        .Field("bounce", &RigidBody::_bounce)
        .Field("spinDamping", &RigidBody::_spinDamping);
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (IsLoose()) _pushes.impulse += impulse;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (IsLoose()) _pushes.torque += torque;
}

void RigidBody::Shove(Vec3 point, Vec3 direction, float speed) {
    // A speed of zero or less leaves an earlier shove in place.
    if (!IsLoose() || speed <= 0) return;
    _pushes.shovePoint = point;
    _pushes.shoveVelocity = direction * speed;
}

void RigidBody::OnEnabled() {
    Service<Physics>().Add(*this);
}

void RigidBody::OnDisabled() {
    Service<Physics>().Remove(*this);
    // Pushes left over would otherwise act once the body is enabled again.
    _pushes = {};
}

}  // namespace engine

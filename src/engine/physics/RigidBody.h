// Lets an object fall, tumble and be pushed, in the shape of the colliders on it and below it.
// A kinematic one does nothing: its colliders stay fixed, wherever its transform puts them.
// Writing the transform of a loose one teleports it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    bool IsKinematic() const { return _isKinematic; }
    bool UsesGravity() const { return _usesGravity; }
    bool CanRotate() const { return _canRotate; }
    void SetCanRotate(bool on) { _canRotate = on; }

    /// Whether physics moves it.
    bool IsLoose() const { return !_isKinematic && IsLive(); }

    // These act in the next step of physics, along the world's axes, and only on a loose body.

    /// Changes the velocity by `impulse` / mass.
    void AddImpulse(Vec3 impulse);
    /// Acts for the length of that one step. A body without colliders turns as a ball of inertia `mass` does.
    void AddTorque(Vec3 torque);
    /// Pushes at a point, just hard enough for that point to give way at `speed`.
    void Shove(Vec3 point, Vec3 direction, float speed);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Dynamics;

    struct Pushes {
        Vec3 impulse{0};
        Vec3 torque{0};
        Vec3 shovePoint{0};
        Vec3 shoveVelocity{0};
    };

    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _canRotate = true;
    /// It stays as it was placed, and costs nothing, until something touches it.
    bool _startsAsleep = false;
    float _mass = 1;
    float _bounce = 0.15f;
    /// The part of its spin that it loses in a second.
    float _spinDamping = 0.05f;

    Pushes _pushes;
};

}  // namespace engine
